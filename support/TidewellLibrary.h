#pragma once
// The program's side of the support library Tidewell.dll: loaded once, by its
// full path beside the executable and never through the library search path
// (the program runs elevated, and a file of that name in the working folder
// must not get into it). Without the file the program runs on and the
// library's menu items are greyed.

#include <cstdint>
#include <string>

class TidewellLibrary {
public:
    TidewellLibrary() = default;
    ~TidewellLibrary();
    TidewellLibrary(const TidewellLibrary&) = delete;
    TidewellLibrary& operator=(const TidewellLibrary&) = delete;

    // Loads folder\Tidewell.dll (the executable's folder when folder is
    // empty). True when the library and its four functions are there.
    bool Load(const std::string& folder = std::string());
    bool Available() const { return m_module != nullptr; }

    // Each does nothing when the library is not available.
    void RequestAFeature() const;
    void Forum() const;
    void HelpFile() const;
    // topic: where the report was asked for, on its first line; any further
    // lines are facts of the program's state (the template pack in force)
    // that the report carries below it. window: the game window held by the
    // reader (an HWND), 0 when none.
    void BugReport(const char* topic, uintptr_t window) const;

private:
    using Action = void (*)();
    using Report = void (*)(const char*, void*);

    void* m_module = nullptr;
    Action m_requestAFeature = nullptr;
    Action m_forum = nullptr;
    Action m_helpFile = nullptr;
    Report m_bugReport = nullptr;
};

// The one library the program uses, loaded by the main dialog at start.
TidewellLibrary& Tidewell();

constexpr const char* kTidewellFileName = "Tidewell.dll";
