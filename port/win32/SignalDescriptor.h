// An eventfd that is readable exactly while a kernel object is signalled; the object's state lives
// elsewhere, under KernelObject::SignalLock(), and the descriptor follows it.
#pragma once

class SignalDescriptor {
public:
    SignalDescriptor();
    SignalDescriptor(const SignalDescriptor&) = delete;
    SignalDescriptor& operator=(const SignalDescriptor&) = delete;
    ~SignalDescriptor();

    // False when the system had no descriptor to give (the object cannot be made).
    bool IsOpen() const { return fd >= 0; }
    int Descriptor() const { return fd; }
    // Makes the descriptor readable or not; called under the signal lock.
    void Follow(bool signalled);

private:
    int fd;
    bool readable = false;
};
