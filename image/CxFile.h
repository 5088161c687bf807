#pragma once
// The small file interface the BMP encoder writes through, and its
// implementation on a C stdio stream.

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CxFile {
public:
    virtual ~CxFile() = default;
    virtual bool Close() = 0;
    virtual size_t Read(void* buffer, size_t size, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t size, size_t count) = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual int32_t Tell() = 0;
    virtual int32_t Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual int32_t Error() = 0;
    virtual bool PutChar(uint8_t byte) { return Write(&byte, 1, 1) == 1; }
    virtual int32_t GetChar() = 0;
};

class CxIOFile : public CxFile {
public:
    // Wraps an open stream; the stream is closed by this object only when ownsStream is true.
    explicit CxIOFile(FILE* stream = nullptr, bool ownsStream = false)
        : m_stream(stream), m_ownsStream(ownsStream) {}
    ~CxIOFile() override { Close(); }
    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    bool Close() override;
    size_t Read(void* buffer, size_t size, size_t count) override;
    size_t Write(const void* buffer, size_t size, size_t count) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t Tell() override;
    int32_t Size() override;
    bool Flush() override;
    bool Eof() override;
    int32_t Error() override;
    bool PutChar(uint8_t byte) override;
    int32_t GetChar() override;

private:
    FILE* m_stream;
    bool m_ownsStream;
};
