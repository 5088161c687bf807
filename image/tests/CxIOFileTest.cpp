// CxIOFile on real files: the stdio calls under it and what it answers
// without a stream.
#include "image/CxFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A file of its own in the test's temporary folder, removed afterwards.
class CxIOFileTest : public ::testing::Test {
protected:
    CxIOFileTest()
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = ::testing::TempDir() + "cxiofile_" + test->name() + ".bin";
        std::remove(m_path.c_str());
    }
    ~CxIOFileTest() override { std::remove(m_path.c_str()); }

    FILE* Open(const char* mode) const { return std::fopen(m_path.c_str(), mode); }

    std::string m_path;
};

TEST_F(CxIOFileTest, WriteSeekReadAndEndOfFile)
{
    CxIOFile file(Open("w+b"), true);
    const char text[] = "0123456789";
    EXPECT_EQ(file.Write(text, 2, 5), 5u);
    EXPECT_TRUE(file.PutChar('X'));
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(file.Tell(), 11);
    EXPECT_EQ(file.Size(), 11);
    EXPECT_EQ(file.Tell(), 11) << "Size keeps the position";
    EXPECT_EQ(file.Error(), 0);

    ASSERT_TRUE(file.Seek(3, SEEK_SET));
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 1, 4), 4u);
    EXPECT_STREQ(buffer, "3456");
    ASSERT_TRUE(file.Seek(-2, SEEK_END));
    EXPECT_EQ(file.GetChar(), '9');
    ASSERT_TRUE(file.Seek(-3, SEEK_CUR));
    EXPECT_EQ(file.GetChar(), '7');
    EXPECT_FALSE(file.Seek(-1, SEEK_SET)) << "before the start";

    // Reading past the end: fewer items than asked for, then end of file.
    ASSERT_TRUE(file.Seek(8, SEEK_SET));
    EXPECT_FALSE(file.Eof());
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(file.Read(buffer, 1, 10), 3u);
    EXPECT_STREQ(buffer, "89X");
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.GetChar(), EOF);
    EXPECT_EQ(file.Read(buffer, 2, 1), 0u);
    // A seek clears the end-of-file state.
    ASSERT_TRUE(file.Seek(0, SEEK_SET));
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.GetChar(), '0');
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(file.Close()) << "nothing left to close";
    EXPECT_EQ(file.Size(), -1);
}

TEST_F(CxIOFileTest, FailingWriteIsReported)
{
    FILE* create = Open("wb");
    ASSERT_NE(create, nullptr);
    std::fputs("abc", create);
    std::fclose(create);

    // A stream opened for reading only: every write fails and says so.
    CxIOFile file(Open("rb"), true);
    const char more[] = "defg";
    EXPECT_EQ(file.Write(more, 1, 4), 0u);
    EXPECT_NE(file.Error(), 0);
    EXPECT_FALSE(file.PutChar('z'));
    file.Close(); // the C runtime of Windows reports the failed write here once more

    FILE* check = Open("rb");
    ASSERT_NE(check, nullptr);
    char content[8] = {};
    EXPECT_EQ(std::fread(content, 1, sizeof content, check), 3u);
    std::fclose(check);
    EXPECT_STREQ(content, "abc");
}

TEST_F(CxIOFileTest, ABorrowedStreamStaysOpen)
{
    FILE* stream = Open("w+b");
    ASSERT_NE(stream, nullptr);
    {
        CxIOFile file(stream, false);
        EXPECT_EQ(file.Write("hello", 1, 5), 5u);
        EXPECT_TRUE(file.Close()); // lets go of the stream without closing it
        EXPECT_EQ(file.Write("!", 1, 1), 0u);
    }
    {
        CxIOFile file(stream, false); // destroyed without Close: still not closed
        EXPECT_EQ(file.Write(" you", 1, 4), 4u);
    }
    // The stream is still the caller's to use and to close.
    EXPECT_EQ(std::fseek(stream, 0, SEEK_SET), 0);
    char content[16] = {};
    EXPECT_EQ(std::fread(content, 1, sizeof content, stream), 9u);
    EXPECT_STREQ(content, "hello you");
    EXPECT_EQ(std::fclose(stream), 0);
}

TEST(CxIOFile, WithoutAStreamEveryCallAnswersItsNeutralValue)
{
    CxIOFile file;
    char buffer[4] = {};
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.Read(buffer, 1, 4), 0u);
    EXPECT_EQ(file.Write(buffer, 1, 4), 0u);
    EXPECT_FALSE(file.Seek(0, SEEK_SET));
    EXPECT_EQ(file.Tell(), 0);
    EXPECT_EQ(file.Size(), -1);
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Error(), -1);
    EXPECT_FALSE(file.PutChar('a'));
    EXPECT_EQ(file.GetChar(), -1);
}

} // namespace
