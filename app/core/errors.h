#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// Base of the app's own error types: each knows the text that is shown or logged for it.
class AppError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    virtual std::string toString() const { return what(); }
};

// An operation used in a state that does not allow it ("Bad state: ...").
class StateError : public AppError
{
public:
    using AppError::AppError;
    std::string toString() const override { return std::string("Bad state: ") + what(); }
};

// A plain failure with a message meant for the user ("Exception: ...").
class PlainException : public AppError
{
public:
    using AppError::AppError;
    std::string toString() const override { return std::string("Exception: ") + what(); }
};

// A JSON value of the wrong kind for a record field (a number where text is required, ...).
class TypeError : public AppError
{
public:
    using AppError::AppError;
};

// Text that does not have the required form (a volume that is not a whole number, ...).
class FormatError : public AppError
{
public:
    using AppError::AppError;
    std::string toString() const override { return std::string("FormatException: ") + what(); }
};

// The text form of any caught error: an AppError's own form, else the standard message.
std::string errorText(const std::exception &error);
std::string errorText(std::exception_ptr error);

// The dynamic type's readable name, for crash reports.
std::string errorTypeName(const std::exception &error);
