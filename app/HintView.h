#pragma once
// The board display as the game loop drives it (KestrelDisplay).

#include <cstdint>
#include <string>
#include <vector>

class HintView {
public:
    virtual ~HintView() = default;
    // The screen-state string just read (KestrelDisplay::SetStateFlags).
    virtual void SetStateFlags(const std::string& state) = 0;
    // The advice to show: its first action (KestrelDisplay::SetHint).
    virtual void SetHint(const std::vector<int32_t>& actions) = 0;
};
