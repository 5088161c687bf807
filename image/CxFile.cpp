#include "image/CxFile.h"

bool CxIOFile::Close()
{
    bool ok = true;
    if (m_stream && m_ownsStream)
        ok = fclose(m_stream) == 0;
    m_stream = nullptr;
    m_ownsStream = false;
    return ok;
}

size_t CxIOFile::Read(void* buffer, size_t size, size_t count)
{
    return m_stream ? fread(buffer, size, count, m_stream) : 0;
}

size_t CxIOFile::Write(const void* buffer, size_t size, size_t count)
{
    return m_stream ? fwrite(buffer, size, count, m_stream) : 0;
}

bool CxIOFile::Seek(int32_t offset, int origin)
{
    return m_stream ? fseek(m_stream, offset, origin) == 0 : false;
}

int32_t CxIOFile::Tell()
{
    return m_stream ? static_cast<int32_t>(ftell(m_stream)) : 0;
}

int32_t CxIOFile::Size()
{
    if (!m_stream)
        return -1;
    long here = ftell(m_stream);
    fseek(m_stream, 0, SEEK_END);
    long size = ftell(m_stream);
    fseek(m_stream, here, SEEK_SET);
    return static_cast<int32_t>(size);
}

bool CxIOFile::Flush()
{
    return m_stream ? fflush(m_stream) == 0 : false;
}

bool CxIOFile::Eof()
{
    return m_stream ? feof(m_stream) != 0 : true;
}

int32_t CxIOFile::Error()
{
    return m_stream ? ferror(m_stream) : -1;
}

bool CxIOFile::PutChar(uint8_t byte)
{
    return m_stream ? fputc(byte, m_stream) != EOF : false;
}

int32_t CxIOFile::GetChar()
{
    return m_stream ? fgetc(m_stream) : -1;
}
