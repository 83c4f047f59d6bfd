#pragma once

#include <cstring>

#include <sys/socket.h>

namespace zebTest {

// One descriptor passed over a local socket with one byte (SCM_RIGHTS): the message's parts,
// kept together.
struct sPassedDescriptor
{
    char byte = 0;
    iovec part{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};

    sPassedDescriptor()
    {
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
    }
    sPassedDescriptor(const sPassedDescriptor&) = delete;
    sPassedDescriptor& operator=(const sPassedDescriptor&) = delete;

    // Whether the descriptor went.
    bool send(int socket, int descriptor)
    {
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
        return ::sendmsg(socket, &message, MSG_NOSIGNAL) == 1;
    }
    // The descriptor that came (closed when this process runs another program), or -1.
    int receive(int socket)
    {
        if (::recvmsg(socket, &message, MSG_CMSG_CLOEXEC) != 1)
            return -1;
        const cmsghdr* header = CMSG_FIRSTHDR(&message);
        if (header == nullptr || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            return -1;
        int descriptor = -1;
        std::memcpy(&descriptor, CMSG_DATA(header), sizeof(int));
        return descriptor;
    }
};

} // namespace zebTest
