#include "support/BugReportMail.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// An independent decoder: the mail is judged by what a receiver gets back.
std::string DecodeBase64(const std::string& text)
{
    std::string out;
    uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else
            continue;
        group = (group << 6) | uint32_t(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((group >> bits) & 0xFF);
        }
    }
    return out;
}

struct MailPart {
    std::string headers;
    std::string content; // decoded
};

// Splits a multipart mail at its boundary lines.
std::vector<MailPart> PartsOf(const std::string& mail)
{
    const std::string boundary = "\r\n------=_Keelmate_report_part";
    std::vector<MailPart> parts;
    size_t at = mail.find(boundary);
    while (at != std::string::npos) {
        size_t start = at + boundary.size();
        if (mail.compare(start, 2, "--") == 0)
            break;
        size_t next = mail.find(boundary, start);
        std::string part = mail.substr(start + 2, next - start - 2);
        size_t blank = part.find("\r\n\r\n");
        parts.push_back({part.substr(0, blank + 2), DecodeBase64(part.substr(blank + 4))});
        at = next;
    }
    return parts;
}

TEST(Base64Lines, KnownVectorsAndLineLength)
{
    EXPECT_EQ(Base64Lines(""), "");
    EXPECT_EQ(Base64Lines("f"), "Zg==\r\n");
    EXPECT_EQ(Base64Lines("fo"), "Zm8=\r\n");
    EXPECT_EQ(Base64Lines("foo"), "Zm9v\r\n");
    EXPECT_EQ(Base64Lines("foobar"), "Zm9vYmFy\r\n");
    EXPECT_EQ(Base64Lines(std::string("\xff\xfe\x00", 3)), "//4A\r\n");
    // 57 bytes fill exactly one line of 76 characters.
    EXPECT_EQ(Base64Lines(std::string(57, 'a')).size(), 78u);
    EXPECT_EQ(Base64Lines(std::string(58, 'a')), Base64Lines(std::string(57, 'a')) + "YQ==\r\n");

    std::mt19937 random(3);
    for (size_t length : {1u, 2u, 3u, 56u, 57u, 58u, 1000u, 65537u}) {
        std::string bytes(length, '\0');
        for (char& c : bytes)
            c = char(random());
        std::string text = Base64Lines(bytes);
        EXPECT_EQ(DecodeBase64(text), bytes) << length;
        for (size_t line = 0; line < text.size();) {
            size_t end = text.find("\r\n", line);
            ASSERT_NE(end, std::string::npos);
            EXPECT_LE(end - line, 76u);
            line = end + 2;
        }
    }
}

TEST(BugReportMail, IsAnUnsentDraftToSupport)
{
    std::string mail = ComposeBugReportMail(BugReportFacts{"hlpmenu", "It stopped.", "1.2", "Windows 10", {}});
    size_t headerEnd = mail.find("\r\n\r\n");
    ASSERT_NE(headerEnd, std::string::npos);
    std::string headers = mail.substr(0, headerEnd + 2);
    EXPECT_NE(headers.find("To: support@keelmate.example\r\n"), std::string::npos);
    EXPECT_NE(headers.find("X-Unsent: 1\r\n"), std::string::npos);
    EXPECT_NE(headers.find("MIME-Version: 1.0\r\n"), std::string::npos);
    EXPECT_NE(headers.find("Content-Type: multipart/mixed; boundary=\"----=_Keelmate_report_part\"\r\n"),
              std::string::npos);
    EXPECT_EQ(mail.substr(mail.size() - 34), "\r\n------=_Keelmate_report_part--\r\n");
}

TEST(BugReportMail, CarriesTheDescriptionFactsAndFiles)
{
    std::string picture("BM\0\0\r\n--\xff", 9);
    BugReportFacts facts{"hlpmenu",
                         "First line\nsecond\r\nthird\rfourth",
                         "Keelmate 1.2.0.0",
                         "Windows 10.0 build 19045",
                         {{"Quillfen.ini", "text/plain", "[SPEED]\r\nPlaySpeed:=4\r\n"},
                          {"game \"window\".bmp\r\nX-Evil: 1", "image/bmp", picture}}};
    std::vector<MailPart> parts = PartsOf(ComposeBugReportMail(facts));
    ASSERT_EQ(parts.size(), 3u);

    EXPECT_NE(parts[0].headers.find("text/plain; charset=utf-8"), std::string::npos);
    EXPECT_EQ(parts[0].content, "First line\r\nsecond\r\nthird\r\nfourth\r\n\r\n-- \r\n"
                                "Program: Keelmate 1.2.0.0\r\nWindows: Windows 10.0 build 19045\r\n"
                                "Reported from: hlpmenu\r\n"
                                "Attached: Quillfen.ini, game window.bmpX-Evil: 1\r\n");

    EXPECT_NE(parts[1].headers.find("filename=\"Quillfen.ini\""), std::string::npos);
    EXPECT_EQ(parts[1].content, facts.attachments[0].bytes);
    // A name cannot close its quotes or start a header of its own.
    EXPECT_NE(parts[2].headers.find("Content-Type: image/bmp; name=\"game window.bmpX-Evil: 1\"\r\n"),
              std::string::npos);
    EXPECT_EQ(parts[2].headers.find("\r\nX-Evil"), std::string::npos);
    EXPECT_EQ(parts[2].content, picture);
}

TEST(BugReportMail, FactsAfterTheTopicGetLinesOfTheirOwn)
{
    BugReportFacts facts{"hlpmenu\nTemplate pack: 12 pictures and 3 colours replaced", "It stopped.", "1.2", "10.0", {}};
    std::vector<MailPart> parts = PartsOf(ComposeBugReportMail(facts));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NE(parts[0].content.find("Reported from: hlpmenu\r\nTemplate pack: 12 pictures and 3 colours replaced\r\n"),
              std::string::npos)
        << parts[0].content;
}

TEST(BugReportMail, FileNameSortsByTime)
{
    LocalDateTime when;
    when.year = 2024;
    when.month = 5;
    when.day = 1;
    when.hour = 9;
    when.minute = 4;
    when.second = 7;
    EXPECT_EQ(BugReportFileName(when), "Keelmate bug report 2024-05-01 09-04-07.eml");
}

} // namespace
