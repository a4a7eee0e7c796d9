// The Wine tests of Orvantis.exe with the stub engine (run by run_wine_tests.sh). Each case starts the
// program as a user would and reads what the stub engine and the dwmapi probe noted.
//
// host_wine_tests.exe            every case; the theme value must be missing from the registry
// host_wine_tests.exe dark|light the title-bar call for a theme value of 0 or 1
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// A run may last 30 seconds before it is ended by force; its exit code then reads 99.
constexpr DWORD kRunLimitMs = 30000;

// The test program's own folder, where Orvantis.exe and the log file are looked for; set once by
// wmain before any case runs.
std::wstring folder;
// Counted by check; any failure makes the program print FAILED and exit with 1.
int failures = 0;

// One run of the program: its exit code, whether the time limit stopped it, and the log file's
// lines without their line ends.
struct Run {
    DWORD exitCode = 0;
    bool timedOut = false;
    std::vector<std::string> lines;

    bool has(const std::string &line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Used to prove that a line such as "shown" appears exactly once.
    long count(const std::string &line) const { return std::count(lines.begin(), lines.end(), line); }
    // Lines starting with a prefix, the prefix taken off.
    std::vector<std::string> after(const std::string &prefix) const
    {
        std::vector<std::string> found;
        // For example, with the prefix "arg " the line "arg x" yields "x", while a line "args" is
        // not matched.
        for (const auto &line : lines)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line.substr(prefix.size()));
        return found;
    }
    // Whether the lines hold these in this order (others may come between).
    bool inOrder(const std::vector<std::string> &expected) const
    {
        // The search resumes after each match, so lines a, x, b hold a then b, but not b then a.
        auto at = lines.begin();
        for (const auto &line : expected) {
            at = std::find(at, lines.end(), line);
            if (at == lines.end())
                return false;
            ++at;
        }
        return true;
    }
};

// Prints one ok or FAIL line; on failure with a run given, it also prints the exit code and every
// noted line.
void check(bool condition, const char *what, const Run *run = nullptr)
{
    std::printf("%s %s\n", condition ? "ok  " : "FAIL", what);
    if (condition)
        return;
    ++failures;
    if (run) {
        std::printf("     exit code %lu%s; the engine noted:\n", run->exitCode, run->timedOut ? " (timed out)" : "");
        for (const auto &line : run->lines)
            std::printf("       %s\n", line.c_str());
    }
}

// Starts Orvantis.exe with an argument text and a stub-engine mode; waits for it to end.
Run runHost(const wchar_t *mode, const std::wstring &arguments)
{
    const std::wstring log = folder + L"\\host-run.log";
    // Removed first, so lines from an earlier run never count towards this one.
    DeleteFileW(log.c_str());
    SetEnvironmentVariableW(L"ORVANTIS_STUB_ENGINE_LOG", log.c_str());
    // An empty mode removes the variable (a null value), so the stub engine takes its default
    // behaviour.
    SetEnvironmentVariableW(L"ORVANTIS_STUB_ENGINE", *mode ? mode : nullptr);

    const std::wstring program = folder + L"\\Orvantis.exe";
    // The quoted program path is the first argument; the rest is appended as given, so the host's
    // own parsing splits it.
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    Run run;
    // The child gets this process's environment, so both variables set above reach it.
    if (!CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("FAIL cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
        // An all-ones exit code marks a program that never started; no lines are read.
        run.exitCode = ~0u;
        return run;
    }
    // On timeout the process is ended with code 99, then given up to five more seconds to end.
    if (WaitForSingleObject(process.hProcess, kRunLimitMs) != WAIT_OBJECT_0) {
        run.timedOut = true;
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // A missing log leaves lines empty, so every check looking for a line fails and prints no
    // notes.
    if (FILE *file = _wfopen(log.c_str(), L"rb")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof(buffer), file)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            run.lines.push_back(line);
        }
        std::fclose(file);
    }
    return run;
}

std::wstring versionText(const std::vector<char> &data, const wchar_t *name)
{
    // Only this one string-table block is read; a resource without it reads as empty texts.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    // The text is copied into the result up to its terminating null.
    return static_cast<const wchar_t *>(value);
}

void versionResource()
{
    const std::wstring program = folder + L"\\Orvantis.exe";
    DWORD unused = 0;
    // The size is zero when the program has no version resource; data is then empty and read is
    // false.
    std::vector<char> data(GetFileVersionInfoSizeW(program.c_str(), &unused));
    const bool read = !data.empty() && GetFileVersionInfoW(program.c_str(), 0, DWORD(data.size()), data.data());
    check(read, "the program has version information");
    if (!read)
        return;
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &length);
    // MAKELONG takes the low word first: MS = 1 << 16 | 2 gives 1.2 and LS = 2 << 16 | 64 gives
    // 2.64, so 1.2.2.64.
    check(fixed && fixed->dwFileVersionMS == MAKELONG(2, 1) && fixed->dwFileVersionLS == MAKELONG(64, 2),
        "the file version is 1.2.2.64");
    check(fixed && fixed->dwProductVersionMS == MAKELONG(2, 1) && fixed->dwProductVersionLS == MAKELONG(64, 2),
        "the product version is 1.2.2.64");
    check(versionText(data, L"FileVersion") == L"1.2.2+64" && versionText(data, L"ProductVersion") == L"1.2.2+64",
        "the version texts read 1.2.2+64");
    check(versionText(data, L"ProductName") == L"Orvantis" && versionText(data, L"InternalName") == L"Orvantis"
            && versionText(data, L"FileDescription") == L"Orvantis"
            && versionText(data, L"OriginalFilename") == L"Orvantis.exe",
        "the names read Orvantis and Orvantis.exe");
}

void startAndClose()
{
    // The quoted pair must stay one argument: x "a b" arrives as two arguments, x and a b.
    const Run run = runHost(L"", L"x \"a b\"");
    check(run.after("arg ") == std::vector<std::string> { "x", "a b" }, "x \"a b\" reaches the app as [x, a b]", &run);
    check(run.has("app data\\app.so"), "the app library is data\\app.so", &run);
    check(run.has("engine 1280x720"),
        "at 96 DPI the engine's view gets the whole 1280 by 720 window (the kit's frame has no border)",
        &run);
    // In the default mode the stub allows showing 100 ms after its first frame, so that frame is
    // drawn while the window is hidden.
    check(run.inOrder({ "frame visible=0", "allow-show visible=0", "shown" }) && run.count("shown") == 1,
        "the window stays hidden after the first frame until the app allows showing",
        &run);
    check(run.after("registrar ")
            == std::vector<std::string> { "WindowFrameKitPlugin",
                "ConnectivityPlugin",
                "FileDialogsPlugin",
                "FirebaseAuthPlugin",
                "FirebaseCorePlugin",
                "WindowEffectsPlugin",
                "DisplayInfoPlugin",
                "CrashReportPlugin",
                "SharePlugin",
                "LinkOpeningPlugin",
                "WindowControlPlugin" },
        "the plugins' registrars are fetched in their order",
        &run);
    // Eleven entries, one with registers false, leave ten plugin lines.
    check(run.after("plugin ").size() == 10 && !run.has("plugin 7"), "the crash-report registrar gets no plugin", &run);
    check(run.exitCode == 0 && run.inOrder({ "shown", "engine saw WM_DESTROY", "engine shut down" }),
        "closing the window shuts the engine down and exits with 0",
        &run);
    check(run.after("window attribute ").empty(), "without a theme value the title bar is left alone", &run);
    // The stub's static observer notes the apartment after HostMain has returned; none there shows
    // the host's CoUninitialize balanced its own initialisation.
    check(run.has("com sta") && run.has("com at exit none"),
        "the host runs in a single-threaded COM apartment and releases it at the end",
        &run);
}

void comAlreadyInitialised()
{
    // CoInitializeEx fails in a thread that is already in the multithreaded apartment; the host must
    // then leave that initialisation alone.
    const Run run = runHost(L"com-mta", L"");
    // The stub joins the multithreaded apartment before the host starts, so the host's
    // single-threaded request fails; mta at exit shows the apartment was left in place.
    check(run.exitCode == 0 && run.has("com mta") && run.has("com at exit mta"),
        "a failed COM initialisation is not balanced by CoUninitialize",
        &run);
}

void allowedBeforeFirstFrame()
{
    // An unpaired surrogate, then a text beyond ASCII.
    const Run run = runHost(L"allow-first", L"\xD800 Z\u00FCrich\u20AC\U0001F600");
    // The lone high surrogate 0xD800 makes Utf16ToUtf8 return an empty text; the second argument
    // is the UTF-8 bytes of ü (C3 BC), the euro sign (E2 82 AC) and U+1F600 (F0 9F 98 80).
    check(run.after("arg ") == std::vector<std::string> { "", "Z\xC3\xBCrich\xE2\x82\xAC\xF0\x9F\x98\x80" },
        "an unpaired surrogate arrives as an empty text, the next argument as UTF-8",
        &run);
    // Here the allow comes from the controller's constructor, before any frame, and the window
    // shows once that frame is drawn.
    check(run.inOrder({ "allow-show visible=0", "frame visible=0", "shown" }) && run.count("shown") == 1,
        "allowed before the first frame, the window shows with that frame",
        &run);
    check(run.exitCode == 0, "and exits with 0 when closed", &run);
}

void failingEngine()
{
    const Run run = runHost(L"fail", L"");
    // The stub creates no engine, so OnOpened and Open fail and HostMain returns 1.
    check(run.exitCode == 1 && run.has("engine failed"), "a failing engine ends the program with 1", &run);
    // The prefix has no space, so any frame line counts.
    check(!run.has("shown") && run.after("frame").empty(), "and no window is ever shown", &run);
}

void titleBar(const char *theme)
{
    const Run run = runHost(L"", L"");
    const bool dark = std::string(theme) == "dark";
    // Exactly one attribute line is expected, with value 1 for dark and 0 for light.
    check(run.exitCode == 0 && run.after("window attribute ") == std::vector<std::string> { dark ? "20=1" : "20=0" },
        dark ? "a theme value of 0 turns the dark title bar on" : "a theme value of 1 turns the dark title bar off",
        &run);
}
} // namespace

int wmain(int argc, wchar_t **argv)
{
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    folder = path;
    // The path is cut at its last backslash, leaving the folder without a trailing separator.
    folder.resize(folder.find_last_of(L'\\'));

    // Any argument runs only the title-bar case; anything but dark is taken as light.
    if (argc > 1) {
        titleBar(std::wstring(argv[1]) == L"dark" ? "dark" : "light");
    } else {
        versionResource();
        startAndClose();
        allowedBeforeFirstFrame();
        failingEngine();
        comAlreadyInitialised();
    }
    std::printf("%s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}
