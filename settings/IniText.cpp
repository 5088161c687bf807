#include "settings/IniText.h"

namespace {

bool IsBlank(char c)
{
    // 0x1A, the old end-of-file mark, counts as a blank as well.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

// Names and values end at a zero byte.
std::string_view UpToZero(std::string_view s)
{
    size_t zero = s.find('\0');
    return zero == std::string_view::npos ? s : s.substr(0, zero);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// One line of INI text, classified.
struct Line {
    size_t next = 0;         // where the following line starts
    size_t contentBegin = 0; // the line without its blanks: [contentBegin, contentEnd)
    size_t contentEnd = 0;
    bool isSection = false;
    std::string_view name;   // section or key name
    bool hasValue = false;
    std::string_view value;
    size_t nameEnd = 0;      // end of the key name as written (before blanks and "=")
};

class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text)
    {
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
    }

    // The next line that is not blank; false at the end of the text.
    bool Next(Line& line)
    {
        while (m_pos < m_text.size()) {
            size_t begin = m_pos;
            // A line ends at "\n", at "\r" or at the pair "\r\n". (A plain
            // loop: find_first_of searches the set once per character.)
            size_t end = begin;
            while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r')
                ++end;
            if (end == m_text.size()) {
                m_pos = end;
            } else {
                m_pos = end + 1;
                if (m_text[end] == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                    ++m_pos;
            }
            std::string_view raw = m_text.substr(begin, end - begin);
            std::string_view content = Trim(raw);
            if (content.empty())
                continue;
            line = Line();
            line.next = m_pos;
            line.contentBegin = begin + size_t(content.data() - raw.data());
            line.contentEnd = line.contentBegin + content.size();
            Classify(content, line);
            return true;
        }
        return false;
    }

private:
    void Classify(std::string_view content, Line& line)
    {
        if (content.front() == '[') {
            size_t close = content.rfind(']');
            if (close != std::string_view::npos && close > 0) {
                line.isSection = true;
                line.name = UpToZero(Trim(content.substr(1, close - 1)));
                return;
            }
        }
        size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            line.name = UpToZero(content);
            line.nameEnd = line.contentEnd;
            return;
        }
        std::string_view name = Trim(content.substr(0, equals));
        line.name = UpToZero(name);
        line.nameEnd = line.contentBegin + name.size();
        line.hasValue = true;
        line.value = UpToZero(TrimLeft(content.substr(equals + 1)));
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// Where a key lives, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    Line keyLine;
    size_t sectionEnd = 0; // just after the section's last line
};

// Looks at the first section named `section` only, as the profile functions do.
KeyPlace Locate(std::string_view text, std::string_view section, std::string_view key)
{
    KeyPlace place;
    LineReader reader(text);
    // Lines before the first header belong to a section without a name.
    bool inSection = section.empty();
    place.sectionFound = inSection;
    Line line;
    while (reader.Next(line)) {
        if (line.isSection) {
            if (inSection)
                break;
            if (SameName(line.name, section)) {
                inSection = true;
                place.sectionFound = true;
                place.sectionEnd = line.next;
            }
            continue;
        }
        if (!inSection)
            continue;
        place.sectionEnd = line.next;
        if (SameName(line.name, key)) {
            place.keyFound = true;
            place.keyLine = line;
            break;
        }
    }
    return place;
}

// The line ending of the text: "\r\n" unless it uses bare "\n" or only "\r".
std::string_view PreferredEnding(std::string_view text)
{
    size_t newline = text.find('\n');
    if (newline != std::string_view::npos)
        return (newline > 0 && text[newline - 1] == '\r') ? "\r\n" : "\n";
    return text.find('\r') != std::string_view::npos ? "\r" : "\r\n";
}

// The ending for lines inserted at pos: among the lines after the last "\n",
// which end with a bare "\r", new lines end the same way.
std::string_view EndingAt(std::string_view text, size_t pos)
{
    std::string_view preferred = PreferredEnding(text);
    if (text.find('\n', pos) != std::string_view::npos)
        return preferred;
    size_t lastNewline = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
    size_t tailStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
    if (text.substr(tailStart, pos - tailStart).find('\r') != std::string_view::npos)
        return "\r";
    return preferred == "\r" ? "\r\n" : preferred;
}

} // namespace

bool IniFindValue(std::string_view text, std::string_view section, std::string_view key, std::string& value,
                  size_t bufferChars)
{
    KeyPlace place = Locate(text, Trim(section), Trim(key));
    if (!place.keyFound || !place.keyLine.hasValue)
        return false;
    std::string_view v = place.keyLine.value;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (bufferChars == 0)
        bufferChars = 1;
    value.assign(v.substr(0, bufferChars - 1));
    return true;
}

int32_t IniIntegerOf(std::string_view value)
{
    value = value.substr(0, 29);
    size_t i = 0;
    while (i < value.size() && uint8_t(value[i]) <= ' ')
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    uint32_t base = 10;
    if (i + 1 < value.size() && value[i] == '0') {
        char prefix = value[i + 1];
        if (prefix == 'x')
            base = 16;
        else if (prefix == 'o')
            base = 8;
        else if (prefix == 'b')
            base = 2;
        if (base != 10)
            i += 2;
    }
    uint32_t total = 0;
    for (; i < value.size(); ++i) {
        char c = value[i];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'z')
            digit = uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'Z')
            digit = uint32_t(c - 'A' + 10);
        else
            break;
        if (digit >= base)
            break;
        total = total * base + digit; // wraps, as the profile functions do
    }
    if (negative)
        total = 0u - total;
    return int32_t(total);
}

int32_t IniFindInt(std::string_view text, std::string_view section, std::string_view key, int32_t defaultValue)
{
    std::string value;
    // The profile functions read an integer through a 30-character buffer.
    if (!IniFindValue(text, section, key, value, 30) || value.empty())
        return defaultValue;
    return IniIntegerOf(value);
}

std::string IniSetValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value)
{
    section = Trim(section);
    key = Trim(key);
    value = TrimLeft(value);
    KeyPlace place = Locate(text, section, key);
    std::string out;

    if (place.keyFound) {
        // Rewrite the key's line in place, keeping the key as it was written.
        const Line& line = place.keyLine;
        out.reserve(text.size() + value.size());
        out.append(text.substr(0, line.nameEnd));
        out.append("=");
        out.append(value);
        out.append(text.substr(line.contentEnd));
        return out;
    }

    size_t pos = place.sectionFound ? place.sectionEnd : text.size();
    std::string_view ending = EndingAt(text, pos);
    std::string added;
    // A last line without an ending gets one before anything follows it.
    if (pos == text.size() && !text.empty() && text.back() != '\n' && text.back() != '\r')
        added.append(ending);
    if (!place.sectionFound) {
        added.append("[");
        added.append(section);
        added.append("]");
        added.append(ending);
    }
    added.append(key);
    added.append("=");
    added.append(value);
    added.append(ending);

    out.reserve(text.size() + added.size());
    out.append(text.substr(0, pos));
    out.append(added);
    out.append(text.substr(pos));
    return out;
}
