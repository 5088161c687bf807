// Figures of the platform layer and the settings store, then one line:
// "platform: sim_grab_us=... load_settings_us=... load_settings_24mb_ms=... save_settings_us=..."
#include "platform/SimDesktop.h"
#include "settings/Config.h"
#include "settings/ProgramSettings.h"

#include "bench/SummaryCollector.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

CxImage Picture(int32_t w, int32_t h, uint32_t seed)
{
    CxImage image;
    image.Create(uint32_t(w), uint32_t(h), 24);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = image.RowBits(uint32_t(y));
        for (int32_t i = 0; i < 3 * w; ++i)
            row[i] = uint8_t(seed + uint32_t(i) * 7 + uint32_t(y) * 13);
    }
    return image;
}

// A browser showing the game page, partly covered by another window, and a
// grab of the browser's rectangle as a locate pass takes it.
void SimGrab(benchmark::State& state)
{
    SimDesktop desktop(1920, 1080);
    WindowHandle browser = desktop.AddWindow("Chrome_WidgetWin_1", "Game", WindowRect{100, 50, 1100, 800});
    desktop.Paint(browser, Picture(1000, 750, 1));
    WindowHandle page = desktop.AddChild(browser, "Chrome_RenderWidgetHostHWND", "", WindowRect{110, 150, 958, 750});
    desktop.Paint(page, Picture(848, 600, 2));
    WindowHandle other = desktop.AddWindow("Notepad", "Notes", WindowRect{900, 600, 1400, 900});
    desktop.SetFillColour(other, 0xFFFFFF);
    CxImage shot;
    for (auto _ : state) {
        desktop.GrabScreen(WindowRect{100, 50, 1101, 801}, shot);
        benchmark::DoNotOptimize(shot.RowBits(0));
    }
}

struct SettingsFolder {
    SettingsFolder()
    {
        folder = std::filesystem::temp_directory_path() / "keelmate-platform-bench";
        std::filesystem::create_directories(folder);
        std::string path = (folder / "Keelmate.exe").string();
        for (char& c : path)
            if (c == '/')
                c = '\\';
        desktop.SetModuleFileName(path);
    }
    ~SettingsFolder() { std::filesystem::remove_all(folder); }
    void Write(const std::string& content) const
    {
        std::ofstream(folder / "Quillfen.ini", std::ios::binary | std::ios::trunc) << content;
    }
    std::filesystem::path folder;
    SimDesktop desktop;
};

void LoadTypical(benchmark::State& state)
{
    SettingsFolder settings;
    ScopedPlatform use(settings.desktop);
    SaveSettings(ProgramSettingsRecord());
    for (auto _ : state)
        LoadSettings();
}

void LoadLarge(benchmark::State& state)
{
    SettingsFolder settings;
    ScopedPlatform use(settings.desktop);
    std::string content = "[Noise]\r\n";
    while (content.size() < (24u << 20))
        content += "filler line with a key=and a value that nobody reads\r\n";
    settings.Write(content + "[SPEED]\r\nPlaySpeed:=6\r\n");
    for (auto _ : state)
        LoadSettings();
}

void SaveTypical(benchmark::State& state)
{
    SettingsFolder settings;
    ScopedPlatform use(settings.desktop);
    ProgramSettingsRecord values;
    for (auto _ : state) {
        values.playSpeed = values.playSpeed % 10 + 1; // a real change every time
        SaveSettings(values);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("sim_grab", SimGrab)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("load_settings", LoadTypical)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("load_settings_24mb", LoadLarge)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("save_settings", SaveTypical)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    SummaryCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto figure = [&](const char* name) { return collector.Figure(name); };
    std::cout << "platform: sim_grab_us=" << figure("sim_grab") << " load_settings_us=" << figure("load_settings")
              << " load_settings_24mb_ms=" << figure("load_settings_24mb")
              << " save_settings_us=" << figure("save_settings") << std::endl;
    return 0;
}
