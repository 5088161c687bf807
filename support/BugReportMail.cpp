#include "support/BugReportMail.h"

#include "support/WebAddresses.h"

#include <cstdio>

namespace {

const char* const kBoundary = "----=_Keelmate_report_part";

// Text with every line end (CR LF, bare CR or bare LF) made CR LF.
std::string CrLfLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// A header parameter value: no quote or control character can end it early.
std::string SafeName(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            out += c;
    return out.empty() ? "attachment" : out;
}

std::string Part(const std::string& headers, const std::string& bytes)
{
    return std::string("--") + kBoundary + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n" +
           Base64Lines(bytes);
}

} // namespace

std::string Base64Lines(const std::string& bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(bytes.size() * 4 / 3 + bytes.size() / 38 + 8);
    size_t lineLength = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        size_t have = bytes.size() - i < 3 ? bytes.size() - i : 3;
        if (have > 1)
            group |= uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (have > 2)
            group |= uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += have > 1 ? alphabet[(group >> 6) & 63] : '=';
        out += have > 2 ? alphabet[group & 63] : '=';
        lineLength += 4;
        if (lineLength == 76) {
            out += "\r\n";
            lineLength = 0;
        }
    }
    if (lineLength > 0)
        out += "\r\n";
    return out;
}

std::string ComposeBugReportMail(const BugReportFacts& facts)
{
    std::string body = CrLfLines(facts.description);
    if (body.empty() || body.compare(body.size() - 2, 2, "\r\n") != 0)
        body += "\r\n";
    body += "\r\n-- \r\nProgram: " + CrLfLines(facts.programVersion) + "\r\nWindows: " +
            CrLfLines(facts.windowsVersion) + "\r\nReported from: " + CrLfLines(facts.topic) + "\r\n";
    if (!facts.attachments.empty()) {
        body += "Attached:";
        for (const MailAttachment& a : facts.attachments)
            body += " " + SafeName(a.fileName) + (&a == &facts.attachments.back() ? "" : ",");
        body += "\r\n";
    }

    std::string mail = std::string("To: ") + kSupportMailText +
                       "\r\n"
                       "Subject: Keelmate bug report\r\n"
                       "X-Unsent: 1\r\n"
                       "MIME-Version: 1.0\r\n"
                       "Content-Type: multipart/mixed; boundary=\"" +
                       kBoundary +
                       "\"\r\n"
                       "\r\n"
                       "This is a bug report in MIME format.\r\n"
                       "\r\n";
    mail += Part("Content-Type: text/plain; charset=utf-8\r\n", body);
    for (const MailAttachment& a : facts.attachments) {
        std::string name = SafeName(a.fileName);
        mail += Part("Content-Type: " + a.contentType + "; name=\"" + name +
                         "\"\r\n"
                         "Content-Disposition: attachment; filename=\"" +
                         name + "\"\r\n",
                     a.bytes);
    }
    mail += std::string("--") + kBoundary + "--\r\n";
    return mail;
}

std::string BugReportFileName(const LocalDateTime& when)
{
    char name[96];
    std::snprintf(name, sizeof name, "Keelmate bug report %04d-%02d-%02d %02d-%02d-%02d.eml", int(when.year),
                  int(when.month), int(when.day), int(when.hour), int(when.minute), int(when.second));
    return name;
}
