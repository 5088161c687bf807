#include "sim/GameEvent.h"

#include <cstdio>

namespace sim {

GameEvent& GameEvent::Add(const std::string& key, int64_t value)
{
    m_fields.push_back(Field{key, Type::Number, value, {}});
    return *this;
}

GameEvent& GameEvent::Add(const std::string& key, bool value)
{
    m_fields.push_back(Field{key, Type::Flag, value ? 1 : 0, {}});
    return *this;
}

GameEvent& GameEvent::Add(const std::string& key, const std::string& value)
{
    m_fields.push_back(Field{key, Type::Text, 0, value});
    return *this;
}

const GameEvent::Field* GameEvent::Find(const std::string& key) const
{
    for (const Field& field : m_fields)
        if (field.key == key)
            return &field;
    return nullptr;
}

int64_t GameEvent::Int(const std::string& key) const
{
    const Field* field = Find(key);
    return field && field->type == Type::Number ? field->number : 0;
}

bool GameEvent::Flag(const std::string& key) const
{
    const Field* field = Find(key);
    return field && field->type == Type::Flag && field->number != 0;
}

std::string GameEvent::Text(const std::string& key) const
{
    const Field* field = Find(key);
    return field && field->type == Type::Text ? field->text : std::string();
}

std::string GameEvent::ToJson(uint32_t timeMs) const
{
    std::string line = "{\"t\":" + std::to_string(timeMs) + ",\"event\":" + JsonQuoted(m_name);
    for (const Field& field : m_fields) {
        line += "," + JsonQuoted(field.key) + ":";
        switch (field.type) {
        case Type::Number: line += std::to_string(field.number); break;
        case Type::Flag: line += field.number ? "true" : "false"; break;
        case Type::Text: line += JsonQuoted(field.text); break;
        }
    }
    return line + "}";
}

std::string JsonQuoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

} // namespace sim
