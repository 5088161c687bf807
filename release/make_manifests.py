#!/usr/bin/env python3
"""Writes the package managers' manifests of a release zip:

  <out>/winget/Keelmate.Keelmate.yaml                   version manifest
  <out>/winget/Keelmate.Keelmate.installer.yaml         the portable program inside the zip
  <out>/winget/Keelmate.Keelmate.locale.en-US.yaml      default locale
  <out>/scoop/keelmate.json

  make_manifests.py --zip Keelmate-1.2.0-win64.zip --url https://.../Keelmate-1.2.0-win64.zip --out DIR

Prints each file written."""

import argparse
import hashlib
import json
import os
import re

IDENTIFIER = "Keelmate.Keelmate"
MANIFEST_VERSION = "1.6.0"
SCHEMA = "https://aka.ms/winget-manifest.{kind}.1.6.0.schema.json"
HOMEPAGE = "https://keelmate.example/"
DESCRIPTION = "Companion for the naval-battle browser game: advises shots and plays them."


def winget(version, url, digest):
    common = f"PackageIdentifier: {IDENTIFIER}\nPackageVersion: {version}\n"
    tail = "ManifestVersion: " + MANIFEST_VERSION + "\n"
    head = "# yaml-language-server: $schema={}\n"
    return {
        f"{IDENTIFIER}.yaml": head.format(SCHEMA.format(kind="version")) + common +
        "DefaultLocale: en-US\nManifestType: version\n" + tail,
        f"{IDENTIFIER}.installer.yaml": head.format(SCHEMA.format(kind="installer")) + common +
        "InstallerType: zip\n"
        "NestedInstallerType: portable\n"
        "NestedInstallerFiles:\n"
        "- RelativeFilePath: Keelmate.exe\n"
        "  PortableCommandAlias: keelmate\n"
        "Installers:\n"
        "- Architecture: x64\n"
        f"  InstallerUrl: {url}\n"
        f"  InstallerSha256: {digest.upper()}\n"
        "ManifestType: installer\n" + tail,
        f"{IDENTIFIER}.locale.en-US.yaml": head.format(SCHEMA.format(kind="defaultLocale")) + common +
        "PackageLocale: en-US\n"
        "Publisher: The Keelmate developers\n"
        "PackageName: Keelmate\n"
        f"PackageUrl: {HOMEPAGE}\n"
        "License: MIT\n"
        f"ShortDescription: {json.dumps(DESCRIPTION)}\n"
        "ManifestType: defaultLocale\n" + tail,
    }


def scoop(version, url, digest):
    return {
        "version": version,
        "description": DESCRIPTION,
        "homepage": HOMEPAGE,
        "license": "MIT",
        "url": url,
        "hash": digest,
        "bin": "Keelmate.exe",
        "shortcuts": [["Keelmate.exe", "Keelmate"]],
        # The settings file and the taught pictures live beside the program:
        # kept across updates.
        "persist": ["Quillfen.ini", "templates"],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zip", required=True)
    parser.add_argument("--url", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    name = os.path.basename(args.zip)
    match = re.fullmatch(r"Keelmate-(\d+\.\d+\.\d+)-win64\.zip", name)
    if not match:
        parser.error(f"not a release zip's name: {name}")
    version = match.group(1)
    with open(args.zip, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    written = []
    os.makedirs(os.path.join(args.out, "winget"), exist_ok=True)
    for file_name, text in winget(version, args.url, digest).items():
        path = os.path.join(args.out, "winget", file_name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        written.append(path)
    os.makedirs(os.path.join(args.out, "scoop"), exist_ok=True)
    path = os.path.join(args.out, "scoop", "keelmate.json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(scoop(version, args.url, digest), f, indent=4)
        f.write("\n")
    written.append(path)
    for path in written:
        print(path)


if __name__ == "__main__":
    main()
