#pragma once

// How many server requests are under way in the process: every HTTP exchange, and each API client call
// from its first attempt to its last (its waits between retries included). Development tools read it to
// tell when a screen has stopped loading.
class RequestActivity
{
public:
    static int pending();

    // Counts one request for as long as it lives.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };
};
