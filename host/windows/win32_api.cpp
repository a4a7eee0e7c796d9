/*
 * Routes each window call through one Win32Api: an installed one when set, otherwise the system's;
 * elsewhere than Windows, none installed throws.
 */
#include "host/windows/win32_api.h"

#include <stdexcept>

Win32Api &systemWin32Api(); // win32_api_windows.cpp

namespace
{
Win32Api *installedApi = nullptr;
}

#ifndef _WIN32
Win32Api &systemWin32Api()
{
    throw std::logic_error("No Windows API here: install one with setWin32Api");
}
#endif

Win32Api &win32()
{
    return installedApi ? *installedApi : systemWin32Api();
}

void setWin32Api(Win32Api *api)
{
    installedApi = api;
}
