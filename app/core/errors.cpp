/*
 * Turns any caught exception into the text shown or logged for it, using an AppError's own
 * toString where there is one, and gives an exception's dynamic type name for crash reports.
 */
#include "app/core/errors.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

std::string errorText(const std::exception &error)
{
    if (const auto *appError = dynamic_cast<const AppError *>(&error))
        return appError->toString();
    return error.what();
}

std::string errorText(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        // Rethrowing is the only way to reach the exception an exception_ptr holds; anything not
        // derived from std::exception becomes "Unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorText(e);
    } catch (...) {
        return "Unknown error";
    }
}

std::string errorTypeName(const std::exception &error)
{
    const char *mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // When demangling fails the raw name from typeid is returned instead.
    return status == 0 && demangled ? demangled.get() : mangled;
}
