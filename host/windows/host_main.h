#pragma once

#include <string>
#include <vector>

// Creates a console and connects the standard streams to it.
void AttachHostConsole();
// The process's command-line arguments after the program's name, as UTF-8 texts.
std::vector<std::string> CommandLineArgumentsUtf8();
