#!/usr/bin/env python3
"""Checks a Keelmate release against itself.

  check_release.py version --exe Keelmate.exe --zip-name NAME --version X.Y.Z
      the exe's version block, its caption and its about box text name the
      version, and the zip is called Keelmate-X.Y.Z-win64.zip;
  check_release.py release FOLDER
      the zip in FOLDER (its contents, the exe inside checked as above),
      SHA256SUMS, and the winget and Scoop manifests: every field each format
      requires, with the zip's real version and SHA-256.

Reads the exe's resources itself (PE resource tree, dialog templates,
version block), so it runs on any machine. Exit status 1 on the first
failure, with what failed."""

import argparse
import hashlib
import json
import os
import re
import struct
import sys
import tempfile
import zipfile

RT_DIALOG, RT_VERSION = 5, 16
IDD_ABOUTBOX, IDD_MAIN = 100, 102
ZIP_FILES = ["Keelmate.exe", "Tidewell.dll", "Keelmate Help.html", "keelmate_cutter.exe", "README.txt",
             "LICENSE.txt", "Demo/keelmate_simulator.exe", "Demo/Try it.txt"]


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


# ---------------------------------------------------------------- PE resources

def resources(data):
    """{(type, id): bytes} of every resource of a PE file (first language)."""
    expect(data[:2] == b"MZ", "not an executable")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    expect(data[pe:pe + 4] == b"PE\0\0", "no PE header")
    sections, optional_size = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = []
    for i in range(sections):
        size, rva, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        spans.append((rva, max(size, raw_size), raw))

    def offset(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise Failure("resource address outside every section")

    base = offset(resource_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            yield name, target

    found = {}
    for type_id, type_dir in entries(0):
        for res_id, res_dir in entries(type_dir & 0x7FFFFFFF):
            target = res_dir
            while target & 0x80000000:  # down to the first language's data entry
                target = next(entries(target & 0x7FFFFFFF))[1]
            rva, size = struct.unpack_from("<II", data, base + target)
            found[(type_id, res_id)] = data[offset(rva):offset(rva) + size]
    return found


def utf16_string(data, at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2


def sz_or_ord(data, at):
    word = struct.unpack_from("<H", data, at)[0]
    if word == 0xFFFF:
        return struct.unpack_from("<H", data, at + 2)[0], at + 4
    return utf16_string(data, at)


def dialog_texts(template):
    """The caption and the texts of the controls of a DLGTEMPLATEEX."""
    version, signature = struct.unpack_from("<HH", template, 0)
    expect((version, signature) == (1, 0xFFFF), "a dialog is not an extended template")
    style = struct.unpack_from("<I", template, 12)[0]
    count = struct.unpack_from("<H", template, 16)[0]
    at = 26
    _, at = sz_or_ord(template, at)  # menu
    _, at = sz_or_ord(template, at)  # class
    caption, at = utf16_string(template, at)
    if style & 0x40:  # DS_SETFONT: size, weight, italic, charset, face
        _, at = utf16_string(template, at + 6)
    texts = []
    for _ in range(count):
        at = (at + 3) & ~3
        at += 24  # help id, styles, rectangle, control id
        _, at = sz_or_ord(template, at)
        text, at = sz_or_ord(template, at)
        extra = struct.unpack_from("<H", template, at)[0]
        at += 2 + extra
        if isinstance(text, str):
            texts.append(text)
    return caption, texts


def version_strings(block):
    """VS_FIXEDFILEINFO's file version as a.b.c.d, and the StringFileInfo values."""
    signature = block.find(struct.pack("<I", 0xFEEF04BD))
    expect(signature >= 0, "no fixed file information in the version block")
    ms, ls = struct.unpack_from("<II", block, signature + 8)
    fixed = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    values = {}

    def walk(at, end):
        while at < end:
            length, value_length, kind = struct.unpack_from("<HHH", block, at)
            if length == 0:
                return
            key, after = utf16_string(block, at + 6)
            value_at = (after + 3) & ~3
            if kind == 1 and value_length:
                values[key] = block[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
                children = value_at + 2 * value_length
            else:
                children = value_at + value_length
            walk((children + 3) & ~3, at + length)
            at = (at + length + 3) & ~3

    walk(0, len(block))
    return fixed, values


def check_version(exe, zip_name, version):
    found = resources(open(exe, "rb").read())
    expect((RT_VERSION, 1) in found, "no version block")
    fixed, values = version_strings(found[(RT_VERSION, 1)])
    major, minor = version.split(".")[:2]
    expect(fixed == version + ".0", f"version block {fixed}, not {version}.0")
    expect(values.get("FileVersion") == version + ".0", f"FileVersion {values.get('FileVersion')!r}")
    expect(values.get("ProductVersion") == version, f"ProductVersion {values.get('ProductVersion')!r}")
    caption, _ = dialog_texts(found[(RT_DIALOG, IDD_MAIN)])
    expect(caption == f"Keelmate {major}.{minor} - Vantor version", f"caption {caption!r}")
    about_caption, about = dialog_texts(found[(RT_DIALOG, IDD_ABOUTBOX)])
    expect(about_caption == "About Keelmate", f"about box caption {about_caption!r}")
    expect(f"Keelmate {version} - Vantor version" in about, f"the about box names no version {version}: {about}")
    expect(zip_name == f"Keelmate-{version}-win64.zip", f"zip {zip_name!r} for version {version}")


# ---------------------------------------------------------------- the release folder

def check_sums(folder, zip_name, digest):
    lines = open(os.path.join(folder, "SHA256SUMS"), encoding="ascii").read().splitlines()
    expect(lines == [f"{digest}  {zip_name}"], f"SHA256SUMS reads {lines}")


def check_winget(folder, version, digest, members):
    import yaml  # only here: the version check needs no YAML

    directory = os.path.join(folder, "manifests", "winget")
    manifests = {}
    for name in os.listdir(directory):
        with open(os.path.join(directory, name), encoding="utf-8") as f:
            text = f.read()
        expect(text.startswith("# yaml-language-server: $schema="), f"{name}: no schema line")
        manifest = yaml.safe_load(text)
        manifests[manifest["ManifestType"]] = manifest
    expect(sorted(manifests) == ["defaultLocale", "installer", "version"], f"winget manifests {sorted(manifests)}")
    for kind, manifest in manifests.items():
        for field in ("PackageIdentifier", "PackageVersion", "ManifestType", "ManifestVersion"):
            expect(field in manifest, f"winget {kind} manifest lacks {field}")
        expect(manifest["PackageIdentifier"] == "Keelmate.Keelmate", f"winget {kind}: identifier")
        expect(str(manifest["PackageVersion"]) == version, f"winget {kind}: version {manifest['PackageVersion']}")
        expect(re.fullmatch(r"\d+\.\d+\.\d+", str(manifest["ManifestVersion"])), f"winget {kind}: ManifestVersion")
    locale = manifests["defaultLocale"]
    expect(manifests["version"].get("DefaultLocale") == locale.get("PackageLocale"), "winget: default locale")
    for field in ("Publisher", "PackageName", "License", "ShortDescription"):
        expect(locale.get(field), f"winget locale manifest lacks {field}")
    installer = manifests["installer"]
    expect(installer.get("InstallerType") == "zip", "winget: InstallerType is not zip")
    expect(installer.get("NestedInstallerType") == "portable", "winget: NestedInstallerType is not portable")
    nested = installer.get("NestedInstallerFiles") or []
    expect(len(nested) == 1 and nested[0].get("RelativeFilePath") in members, f"winget: NestedInstallerFiles {nested}")
    expect(nested[0].get("PortableCommandAlias"), "winget: no PortableCommandAlias")
    installers = installer.get("Installers") or []
    expect(installers, "winget: no Installers")
    for entry in installers:
        expect(entry.get("Architecture") == "x64", "winget: installer architecture")
        expect(str(entry.get("InstallerUrl", "")).startswith("https://"), "winget: InstallerUrl")
        expect(str(entry.get("InstallerUrl")).endswith(f"/Keelmate-{version}-win64.zip"), "winget: InstallerUrl's file")
        expect(entry.get("InstallerSha256") == digest.upper(), "winget: InstallerSha256 is not the zip's")


def check_scoop(folder, version, digest, members):
    with open(os.path.join(folder, "manifests", "scoop", "keelmate.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    for field in ("version", "description", "homepage", "license", "url", "hash", "bin", "persist"):
        expect(field in manifest, f"Scoop manifest lacks {field}")
    expect(manifest["version"] == version, f"Scoop version {manifest['version']}")
    expect(manifest["url"].endswith(f"/Keelmate-{version}-win64.zip"), "Scoop url's file")
    expect(manifest["hash"] == digest, "Scoop hash is not the zip's")
    bins = manifest["bin"] if isinstance(manifest["bin"], list) else [manifest["bin"]]
    expect(all(b in members for b in bins), f"Scoop bin {bins} not in the zip")
    expect(set(manifest["persist"]) >= {"Quillfen.ini", "templates"}, f"Scoop persist {manifest['persist']}")


def check_release(folder):
    zips = [n for n in os.listdir(folder) if re.fullmatch(r"Keelmate-\d+\.\d+\.\d+-win64\.zip", n)]
    expect(len(zips) == 1, f"one release zip expected in {folder}, found {zips}")
    zip_name = zips[0]
    version = zip_name[len("Keelmate-"):-len("-win64.zip")]
    path = os.path.join(folder, zip_name)
    digest = hashlib.sha256(open(path, "rb").read()).hexdigest()
    with zipfile.ZipFile(path) as archive:
        members = archive.namelist()
        for name in ZIP_FILES:
            expect(name in members, f"the zip lacks {name}")
        licence = archive.read("LICENSE.txt").decode("utf-8")
        expect("MIT License" in licence and "The Keelmate developers" in licence, "LICENSE.txt is not the MIT licence")
        readme = archive.read("README.txt").decode("utf-8")
        expect(f"Keelmate {version}" in readme, "README.txt names another version")
        help_page = archive.read("Keelmate Help.html").decode("utf-8")
        expect(f"Version {version}" in help_page, "the help page names another version")
        with tempfile.TemporaryDirectory() as scratch:
            check_version(archive.extract("Keelmate.exe", scratch), zip_name, version)
    check_sums(folder, zip_name, digest)
    check_winget(folder, version, digest, members)
    check_scoop(folder, version, digest, members)
    return zip_name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    version = commands.add_parser("version")
    version.add_argument("--exe", required=True)
    version.add_argument("--zip-name", required=True)
    version.add_argument("--version", required=True)
    release = commands.add_parser("release")
    release.add_argument("folder")
    args = parser.parse_args()
    try:
        if args.command == "version":
            check_version(args.exe, args.zip_name, args.version)
            print(f"release: version {args.version} in the version block, the caption, the about box and {args.zip_name}")
        else:
            name = check_release(args.folder)
            print(f"release: {name}, SHA256SUMS and the winget and Scoop manifests check out")
    except Failure as failure:
        print(f"release: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
