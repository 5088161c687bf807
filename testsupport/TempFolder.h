#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of a file in the folder, as this system writes paths.
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    // The same with backslashes, the way the program's own paths look.
    std::string WindowsFile(const std::string& name) const;
    // The folder itself with backslashes.
    std::string WindowsPath() const;
    const std::filesystem::path& Path() const { return m_path; }

    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_path / name); }
    // Names of every file in the folder.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path m_path;
};
