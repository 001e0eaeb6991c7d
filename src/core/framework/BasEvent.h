// The events that a worker thread broadcasts, and the interface that receives them.
#pragma once

#include <any>

class BasEvent {
public:
    /// Single bits, so that a listener can ask for several.
    enum EventType { kThread = 4, kNetwork = 8 };

    virtual ~BasEvent() = default;

    EventType type() const { return m_type; }
    /// What happened, in the numbers of the event's own class.
    int childType() const { return m_childType; }

protected:
    BasEvent(EventType type, int childType) : m_type(type), m_childType(childType) {}

private:
    EventType m_type;
    int m_childType;
};

class ThreadEvent : public BasEvent {
public:
    enum ThreadEventType { kUnknown = 0, kStarted = 1, kFailedToStart = 3 };

    explicit ThreadEvent(ThreadEventType childType = kUnknown) : BasEvent(kThread, childType) {}
};

class NetworkEvent : public BasEvent {
public:
    explicit NetworkEvent(int childType = 0) : BasEvent(kNetwork, childType) {}
};

class BasListener {
public:
    virtual ~BasListener() = default;

    virtual void onEvent(int registrationId, const BasEvent& event, const std::any& data) = 0;
};
