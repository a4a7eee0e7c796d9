// Stands in for dwmapi.dll in the Wine tests: notes each window attribute the program sets in the file
// named by ORVANTIS_STUB_ENGINE_LOG.
#include <windows.h>

#include <cstdio>

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size)
{
    wchar_t path[1024] {};
    const DWORD length = GetEnvironmentVariableW(L"ORVANTIS_STUB_ENGINE_LOG", path, 1024);
    if (length > 0 && length < 1024) {
        if (FILE *file = _wfopen(path, L"ab")) {
            const long flag = size == sizeof(BOOL) ? *static_cast<const BOOL *>(value) : -1;
            std::fprintf(file, "window attribute %lu=%ld\n", attribute, flag);
            std::fclose(file);
        }
    }
    return S_OK;
}
