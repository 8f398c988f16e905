#pragma once

#include <thread>

/// The thread that started the library.
struct TmMainThread {
    std::thread::id id = std::this_thread::get_id();
};
