#pragma once
// The X server as another client sees it.
#include <QRect>
#include <optional>
// A second client that keeps the X server busy while it lives: it reads the
// whole screen back again and again, as a screen recorder or a remote
// desktop would, so that every request of the program under test waits.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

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

// What the server held for a window at the moment it was mapped: its
// client's place on the root window and whether its _NET_WM_STATE held both
// maximised states; then every frame it was given while it stayed mapped.
struct Mapping {
    QRect client;
    bool maximised = false;
    std::vector<QRect> frames;
};

// Watches the mappings of the program's own top-level windows while it
// lives: an event filter on the program's connection sees each MapNotify as
// the program hears of it, before the program can ask for anything more,
// and asks the server on a connection of its own what it holds right then.
// A window that is mapped maximised by its window manager has the state and
// the screen's size here; one maximised only later has neither.
class MappingWatch {
public:
    MappingWatch();
    ~MappingWatch();
    MappingWatch(const MappingWatch&) = delete;
    MappingWatch& operator=(const MappingWatch&) = delete;
    // The window's mappings, the first first (each opening makes the native
    // window anew or maps it again).
    std::vector<Mapping> Of(unsigned long window) const;

private:
    struct Filter;
    std::unique_ptr<Filter> filter_;
};
