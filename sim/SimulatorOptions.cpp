#include "sim/SimulatorOptions.h"

#include <cstdlib>

namespace sim {

namespace {

bool ParseNumber(const std::string& text, long long low, long long high, long long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' && out >= low && out <= high;
}

// A display scale: the browsers' range of page zoom, 0.25 to 5.
bool ParseScale(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && out >= 0.25 && out <= 5.0;
}

} // namespace

bool ParseSimulatorOptions(const std::vector<std::string>& arguments, SimulatorOptions& out, std::string& error)
{
    SimulatorOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--zoomed") {
            options.zoomed = true;
            continue;
        }
        if (name == "--wrong-size") {
            options.wrongSize = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
            return false;
        }
        const std::string& value = arguments[++i];
        long long number = 0;
        bool good = true;
        if (name == "--seed") {
            good = ParseNumber(value, 0, 0xFFFFFFFFll, number);
            options.game.seed = uint32_t(number);
        } else if (name == "--games") {
            good = ParseNumber(value, 0, 1000000, number);
            options.game.games = int(number);
        } else if (name == "--speed") {
            good = ParseNumber(value, 1, 10, number);
            options.game.speed = int(number);
        } else if (name == "--disturbances") {
            good = ParseDisturbances(value, options.game.disturbances);
        } else if (name == "--fleets") {
            good = ParsePopulation(value, options.game.population);
        } else if (name == "--scale") {
            good = ParseScale(value, options.scale);
        } else if (name == "--log") {
            options.logPath = value;
        } else if (name == "--at") {
            const size_t comma = value.find(',');
            long long y = 0;
            good = comma != std::string::npos && ParseNumber(value.substr(0, comma), -32768, 32767, number) &&
                   ParseNumber(value.substr(comma + 1), -32768, 32767, y);
            options.windowX = int(number);
            options.windowY = int(y);
        } else {
            error = "unknown option " + name;
            return false;
        }
        if (!good) {
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    out = options;
    return true;
}

} // namespace sim
