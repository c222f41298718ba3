// One end of a message pipe between the service (server end) and the applet (client end). On Linux a
// pipe "\\.\pipe\NAME" is the AF_UNIX SOCK_SEQPACKET socket $SORVIK_ROOT/run/pipe/NAME, which keeps
// message boundaries as a message-mode pipe does.
//
// The owner waits on GetEvent() beside its other handles (WaitForMultipleObjects); the handle is
// signalled while the channel has something to complete: a client connecting to a server end, a message,
// or a peer that left. The owner then calls Receive or Poll, which never block. Every call of one channel
// is serialised by its own lock, so a worker may Send while the main loop polls.
//
// One client at a time: a client holds the lock file NAME.lock while connected, and a server closes any
// further connection at once. Peers are checked by their credentials: a server accepts root, its own
// account and members of the group "sorvik" and closes any other before reading; a client accepts a
// server that is root or owns the pipe directory.
#pragma once

#include "common/PipeMessage.h"
#include "common/WorldSecurityAttributes.h"
#include "port/win32/WinTypes.h"

#include <sys/types.h>

#include <mutex>
#include <string>

class KernelObject;

class CPipeChannel {
public:
    enum Result : int {
        Success = 0,
        PathTooLong = 1,      // "\\.\pipe\" + name over 256 characters
        NoEvents = 2,         // the channel's waitable cannot be made
        CannotCreate = 3,     // the pipe cannot be created (another server answers on it, or no socket)
        Busy = 4,             // another client holds the pipe
        CannotOpen = 5,       // no server, or one that is not to be trusted
        NoMessageMode = 6,    // never on Linux: sockets of this kind keep message boundaries
        NoFrameBuffer = 7,    // Send: the frame cannot be allocated
        InvalidSecurity = 9,  // the security attributes are not valid
    };

    // The time-out is what a server end would give its clients to wait for a busy pipe; kept, unused here.
    explicit CPipeChannel(DWORD timeout);
    ~CPipeChannel();
    CPipeChannel(const CPipeChannel&) = delete;
    CPipeChannel& operator=(const CPipeChannel&) = delete;

    // Server end of "\\.\pipe\" + name. A socket left by a server of this account that died is replaced;
    // one that another server answers on, or that is no socket of this account, gives CannotCreate.
    // CannotCreate leaves the reason as the last error: ERROR_PIPE_BUSY when another server answers,
    // ERROR_ACCESS_DENIED for what is no socket of this account, else what the system said.
    int Listen(const char* name);
    // Client end, given the whole path ("\\.\pipe\AACmdPipe").
    int Connect(const char* path);
    // Closes the open end; a server end removes its socket.
    void Close();

    // The waitable of the open end, or INVALID_HANDLE_VALUE. It belongs to the channel.
    HANDLE GetEvent();
    // Completes what the event announced and tells whether a peer is connected.
    bool Poll();
    // The next frame, or null when none is complete. A malformed frame (under 8 bytes, a total length over
    // 65536 or below 8, or not the message's size) is discarded whole and gives null; the event stays
    // signalled while further messages wait. The caller frees the message with FreeMessage.
    CPipeMessage* Receive();
    static void FreeMessage(CPipeMessage* message) { delete message; }
    // Sends one frame whole or nothing: the bytes sent (payload + 8); 0 when no peer is connected, when the
    // peer has not made room within 300 tries 10 ms apart, or the frame is too large for the pipe;
    // NoFrameBuffer when the frame cannot be allocated.
    int Send(DWORD code, DWORD length, const void* payload);

private:
    bool MakeEvents();
    void CloseLocked();
    bool CheckRead();
    void AcceptClients();
    void DropPeer();
    bool PeerLeft() const;
    bool Watch(int fd);

    std::mutex m_mutex;
    KernelObject* m_event = nullptr;  // holds the epoll set: the listening socket, then the connection
    int m_epoll = -1;
    [[maybe_unused]] DWORD m_timeout;
    bool m_server = false;
    bool m_client = false;
    bool m_connected = false;
    int m_listenFd = -1;
    int m_peerFd = -1;
    int m_clientLockFd = -1;
    std::string m_socketPath;
    dev_t m_socketDevice = 0;  // the socket file a server end bound, so that Close removes only its own
    ino_t m_socketInode = 0;
    size_t m_delivered = 0;  // size of the message that CheckRead found waiting; 0 when none
    bool m_deliveredKnown = false;
    std::unique_ptr<BYTE[]> m_writeBuffer;
    size_t m_writeCapacity = 0;
    CWorldSecurityAttributes m_security;
};
