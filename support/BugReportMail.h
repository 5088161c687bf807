#pragma once
// A bug report as a mail file (.eml) the user can open in a mail program and
// send: addressed to support, marked unsent so the mail program opens it as
// a draft, with the user's description, the program and system versions and
// the attached files. Everything is base64 in the body, so no content can
// break the message's structure.

#include "platform/Platform.h"

#include <string>
#include <vector>

struct MailAttachment {
    std::string fileName;    // as shown to the receiver; quotes and line breaks are dropped
    std::string contentType; // e.g. "image/bmp"
    std::string bytes;
};

struct BugReportFacts {
    std::string topic;       // where in the program the report was asked for, then
                             // a line for each fact of the program's state
    std::string description; // the user's words, UTF-8, any line ends
    std::string programVersion;
    std::string windowsVersion;
    std::vector<MailAttachment> attachments;
};

// RFC 4648 base64 in lines of at most 76 characters, each ended by CR LF.
std::string Base64Lines(const std::string& bytes);

// The whole mail text, CR LF line ends.
std::string ComposeBugReportMail(const BugReportFacts& facts);

// "Keelmate bug report 2024-05-01 13-45-10.eml": sorts by time, no
// characters a file name cannot hold.
std::string BugReportFileName(const LocalDateTime& when);
