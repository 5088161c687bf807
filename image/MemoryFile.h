#pragma once
// A CxFile that keeps what is written in memory: encoded pictures to embed
// elsewhere, and the bytes a test checks.

#include "image/CxFile.h"

#include <cstdint>
#include <vector>

class MemoryFile : public CxFile {
public:
    std::vector<uint8_t> bytes;
    bool Close() override { return true; }
    size_t Read(void*, size_t, size_t) override { return 0; }
    size_t Write(const void* buffer, size_t size, size_t count) override
    {
        const uint8_t* p = static_cast<const uint8_t*>(buffer);
        bytes.insert(bytes.end(), p, p + size * count);
        return count;
    }
    bool Seek(int32_t, int) override { return false; }
    int32_t Tell() override { return int32_t(bytes.size()); }
    int32_t Size() override { return int32_t(bytes.size()); }
    bool Flush() override { return true; }
    bool Eof() override { return true; }
    int32_t Error() override { return 0; }
    int32_t GetChar() override { return -1; }
};
