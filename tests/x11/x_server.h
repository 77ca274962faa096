#pragma once
// The X server as another client sees it.
#include <QRect>
#include <optional>
// A second client that keeps the X server busy while it lives: it reads the
// whole screen back again and again, as a screen recorder or a remote
// desktop would, so that every request of the program under test waits.
#include <atomic>
#include <thread>

class BusyServer {
public:
    BusyServer();
    ~BusyServer();
    BusyServer(const BusyServer&) = delete;
    BusyServer& operator=(const BusyServer&) = delete;
    // How many screen reads it has made so far (to see that it works).
    long Reads() const { return reads_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<long> reads_{0};
    std::thread worker_;
};

// A window's frame as the server has it now (its client's place on the root
// window grown by the frame extents its window manager set), asked on a
// connection of its own: what a person sees, even where Qt has not heard
// of the frame yet. Nothing while the window is not framed.
std::optional<QRect> ServerFrame(unsigned long window);
