#pragma once
// One entry of the simulator's event log: a name and an ordered list of
// fields (numbers, flags, texts), written as one JSON object per line so a
// reader can follow the log while it grows.

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

class GameEvent {
public:
    explicit GameEvent(std::string name = "") : m_name(std::move(name)) {}

    GameEvent& Add(const std::string& key, int64_t value);
    GameEvent& Add(const std::string& key, int value) { return Add(key, int64_t(value)); }
    GameEvent& Add(const std::string& key, uint32_t value) { return Add(key, int64_t(value)); }
    GameEvent& Add(const std::string& key, bool value);
    GameEvent& Add(const std::string& key, const std::string& value);
    GameEvent& Add(const std::string& key, const char* value) { return Add(key, std::string(value)); }

    const std::string& Name() const { return m_name; }
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    // The field's value; 0, false or "" when the field is missing or of another type.
    int64_t Int(const std::string& key) const;
    bool Flag(const std::string& key) const;
    std::string Text(const std::string& key) const;

    // {"t":<ms>,"event":"<name>",<fields in order>} without a line end.
    std::string ToJson(uint32_t timeMs) const;

private:
    enum class Type { Number, Flag, Text };
    struct Field {
        std::string key;
        Type type;
        int64_t number;
        std::string text;
    };
    const Field* Find(const std::string& key) const;

    std::string m_name;
    std::vector<Field> m_fields;
};

// Text as a JSON string literal, quotes included.
std::string JsonQuoted(const std::string& text);

} // namespace sim
