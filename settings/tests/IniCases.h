#pragma once
// One table of INI cases, run against the portable profile functions and, in
// the Windows build, against the system's own (Wine's implementation is an
// independent reading of the same rules). Both agree on every value read and
// written; how the rest of the file looks after a write is where they part
// (see the system profile test).

#include <cstdint>
#include <string>
#include <vector>

class TempFolder;

// The three profile operations under test.
class ProfileApi {
public:
    virtual ~ProfileApi() = default;
    virtual std::string GetString(const std::string& path, const char* section, const char* key,
                                  const char* defaultValue, size_t bufferChars) = 0;
    virtual int32_t GetInt(const std::string& path, const char* section, const char* key,
                           int32_t defaultValue) = 0;
    virtual bool WriteString(const std::string& path, const char* section, const char* key,
                             const char* value) = 0;
};

// Runs every case of the table against api with files in folder, reporting
// failures through GoogleTest.
void RunIniReadCases(ProfileApi& api, const TempFolder& folder);
void RunIniWriteCases(ProfileApi& api, const TempFolder& folder);
