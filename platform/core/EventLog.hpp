#pragma once
// What happened during a run, frame by frame: scene loads, sequence starts, sounds, objects created
// and destroyed. Headless runs print it; tests read it.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace starhop {

struct LoggedEvent {
    long frame = 0;
    std::string type;
    nlohmann::json detail; // object with the event's own fields
};

class EventLog {
public:
    bool enabled = false;
    void add(long frame, std::string type, nlohmann::json detail) {
        if (enabled) events_.push_back({frame, std::move(type), std::move(detail)});
    }
    const std::vector<LoggedEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<LoggedEvent> events_;
};

} // namespace starhop
