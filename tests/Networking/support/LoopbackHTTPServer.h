/*
 * One thread accepts connections and gives each a thread of its own, which reads the request,
 * records it, copies the route for its path and sends the answer as the route says. A single mutex
 * guards routes, requests, open sockets and the two flags, while the counters are atomics. A route
 * must be set before the request that needs it arrives, as later changes do not reach an answer
 * under way. Stalled answers sleep on a condition variable until releaseStalls or the destructor
 * wakes them. The destructor shuts the sockets down to end blocked calls, then joins the threads.
 */
#pragma once

// An HTTP/1.1 server on the loopback address for the tests of downloads and web services: the
// tests say what each path answers (status, body, headers), whether it serves ranges, whether
// the body goes in chunks, how slowly it sends and where it stops sending or closes the
// connection; it keeps every request it got. One request per connection. Nothing here reaches
// another address.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace networkingTest {

class LoopbackHTTPServer
{
public:
    struct Route
    {
        // Every member has an initializer: tests name only the members they set.
        int status = 200;
        std::string reason = "OK";
        std::string body{};
        std::vector<std::pair<std::string, std::string>> headers{}; // besides Content-Length
        bool ranges = true;           // answers "Range: bytes=n-" with 206 (416 past the end)
        bool announceLength = true;   // sends Content-Length
        std::string announcedLength{};  // ... saying this instead of the body's size ("": the size)
        std::string partialLength{};    // ... and this for a partial (206) answer
        bool chunked = false;         // sends the body in chunks instead, without a length
        // A negative value turns this off. With 10 and a body of 100 bytes, ten bytes go out and
        // the connection then stays open until the stalls are released. A value at or past the
        // body's size has no effect.
        long long stallAfter = -1;    // stops sending after that many body bytes, holding on
        long long closeAfter = -1;    // closes the connection after that many body bytes
        // Must be above 0: the sending loop advances by this much and would not end with pieces of
        // no bytes.
        int chunkBytes = 65536;       // the body goes in pieces of this size ...
        int chunkDelayMilliseconds = 0; // ... with this pause before each
    };

    struct Request
    {
        std::string method;
        // Keeps the query as it was sent, though routes are looked up without it.
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        // The first value of the header (names compared ignoring case); "" without one.
        std::string header(const std::string& name) const
        {
            for (const auto& [key, value] : headers)
                if (sameIgnoringCase(key, name))
                    return value;
            return std::string();
        }
        bool hasHeader(const std::string& name) const
        {
            return std::any_of(headers.begin(), headers.end(),
                               [&](const auto& h) { return sameIgnoringCase(h.first, name); });
        }
    };

    LoopbackHTTPServer()
    {
        mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, so several servers can run at once; getsockname
        // below reads which it was.
        address.sin_port = 0;
        const int on = 1;
        ::setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mListener, 64);
        socklen_t length = sizeof address;
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        // Started last, when the listener and the port are ready, because the thread uses the
        // members at once.
        mAcceptor = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackHTTPServer()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            // Set under the same lock acceptLoop takes for a new socket: the socket is either
            // already in mOpen and shut down here, or acceptLoop sees the flag and closes it.
            mStopping = true;
            // Shutting down wakes threads blocked in recv or send. Closing is left to serve, which
            // still uses the descriptor.
            for (const int socket : mOpen)
                ::shutdown(socket, SHUT_RDWR);
        }
        mChanged.notify_all();
        ::shutdown(mListener, SHUT_RDWR);
        // Goes before the loop over mConnections, because the acceptor is what adds to that list;
        // afterwards it can be walked without the lock. Holding the lock here would block the
        // threads, which need it to finish.
        mAcceptor.join();
        for (std::thread& t : mConnections)
            t.join();
        ::close(mListener);
    }

    int port() const { return mPort; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }

    // Replaces an earlier route for the path. An answer already being sent goes on with its own
    // copy.
    void route(const std::string& path, Route route)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRoutes[path] = std::move(route);
    }

    // Returns a copy, so the caller can walk it while further requests come in.
    std::vector<Request> requests()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRequests;
    }
    std::size_t requestCount()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRequests.size();
    }
    // Body bytes sent for requests so far (all paths).
    long long bytesSent() const { return mBytesSent.load(); }
    // The most answers that were being sent at once.
    int peakAnswers() const { return mPeakAnswers.load(); }

    // Lets stalled answers end (their connections close).
    void releaseStalls()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            // Stays set: answers that reach their stall later end at once too.
            mStallsReleased = true;
        }
        mChanged.notify_all();
    }

    static bool sameIgnoringCase(const std::string& a, const std::string& b)
    {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }

private:
    void acceptLoop()
    {
        for (;;) {
            const int socket = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            // Shutting the listener down makes accept4 fail, which is how the thread ends; an
            // interrupted call is simply repeated.
            if (socket < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            std::lock_guard<std::mutex> lock(mMutex);
            if (mStopping) {
                ::close(socket);
                return;
            }
            // Socket and thread are added under one lock. serve needs that lock to take its socket
            // out again, so it cannot do so before the socket is in.
            mOpen.push_back(socket);
            mConnections.emplace_back([this, socket] { serve(socket); });
        }
    }

    // Returns false when the client closes or fails before the head and the announced body are
    // complete; serve then records nothing and sends no answer.
    bool readRequest(int socket, Request& request)
    {
        std::string data;
        char buffer[4096];
        std::size_t end;
        // Searches everything read so far, since the blank line that ends the head can be split
        // between two reads.
        while ((end = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        std::size_t lineEnd = data.find("\r\n");
        const std::string first = data.substr(0, lineEnd);
        const std::size_t a = first.find(' ');
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters
        // from position 4.
        const std::size_t b = first.find(' ', a + 1);
        request.method = first.substr(0, a);
        request.path = first.substr(a + 1, b - a - 1);
        std::size_t at = lineEnd + 2;
        // end is where the last header's own line break begins, so after that header at becomes
        // end + 2 and the loop stops.
        while (at < end) {
            lineEnd = data.find("\r\n", at);
            const std::string line = data.substr(at, lineEnd - at);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                // Drops leading blanks. For a value of nothing but blanks the search gives npos,
                // and erase then empties it.
                value.erase(0, value.find_first_not_of(" \t"));
                request.headers.emplace_back(line.substr(0, colon), value);
            }
            at = lineEnd + 2;
        }
        // The reads above may already have taken in part of the body; the loop below fetches the
        // rest. Without a Content-Length nothing more is awaited.
        request.body = data.substr(end + 4);
        const std::string length = request.header("Content-Length");
        const std::size_t wanted = length.empty() ? 0 : std::stoul(length);
        while (request.body.size() < wanted) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            request.body.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    bool sendAll(int socket, const char* data, std::size_t size)
    {
        while (size > 0) {
            // send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error result; without it, SIGPIPE could end the test program.
            const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    void serve(int socket)
    {
        Request request;
        if (readRequest(socket, request)) {
            Route route;
            {
                std::lock_guard<std::mutex> lock(mMutex);
                // Recorded before answering, so a client that has its answer finds its request in
                // requests().
                mRequests.push_back(request);
                // Cuts the query off: "/a?x=1" is looked up as "/a". Without a question mark, find
                // gives npos and the whole path is used.
                const auto found = mRoutes.find(request.path.substr(0, request.path.find('?')));
                if (found != mRoutes.end()) {
                    route = found->second;
                } else {
                    route.status = 404;
                    route.reason = "Not Found";
                    route.body = "Not here";
                    route.headers = {{"Content-Type", "text/plain"}};
                }
            }
            // Runs on the copied route without the lock, since sending can take long and a stall
            // waits on that same mutex.
            respond(socket, request, route);
        }
        std::lock_guard<std::mutex> lock(mMutex);
        // Taken out and closed under one lock, so the destructor cannot shut down a number that
        // was closed and has since been given to another descriptor.
        mOpen.erase(std::remove(mOpen.begin(), mOpen.end(), socket), mOpen.end());
        ::close(socket);
    }

    void respond(int socket, const Request& request, const Route& route)
    {
        // Counts this answer as under way from construction on; the destructor ends the count on
        // the early returns as well.
        struct Answering
        {
            explicit Answering(LoopbackHTTPServer& server)
                : server(server)
            {
                const int now = ++server.mAnswering;
                int peak = server.mPeakAnswers.load();
                // A failed exchange loads the current peak into peak, so the loop ends either when
                // now is stored or when another thread has stored at least as much.
                while (now > peak && !server.mPeakAnswers.compare_exchange_weak(peak, now)) {
                }
            }
            ~Answering() { done(); }
            // Before the answer's last bytes go: a client that has them all may ask again at
            // once, before this thread would otherwise count the answer as ended.
            void done()
            {
                // The flag makes a second call harmless: the destructor calls done() again after
                // the normal path has.
                if (!ended)
                    --server.mAnswering;
                ended = true;
            }
            LoopbackHTTPServer& server;
            bool ended = false;
        } answering(*this);
        int status = route.status;
        std::string reason = route.reason;
        std::string body = route.body;
        std::vector<std::pair<std::string, std::string>> headers = route.headers;
        const std::string range = request.header("Range");
        if (status == 200 && route.ranges && range.rfind("bytes=", 0) == 0) {
            // Reads the digits up to the dash and ignores an end given after it. For a body of 10
            // bytes, "bytes=4-" gives "bytes 4-9/10" and the last 6 bytes; a start of 10 is
            // already past the end and gives 416.
            const std::size_t from = std::stoul(range.substr(6));
            if (from >= body.size()) {
                status = 416;
                reason = "Requested range not satisfiable";
                body.clear();
            } else {
                headers.emplace_back("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                          std::to_string(route.body.size() - 1) + "/" +
                                                          std::to_string(route.body.size()));
                body = body.substr(from);
                status = 206;
                reason = "Partial Content";
            }
        }
        std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n";
        // Chunks take precedence over a length. With neither, the client learns the body's end
        // from the connection closing.
        if (route.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (route.announceLength) {
            const std::string& told = status == 206 ? route.partialLength : route.announcedLength;
            head += "Content-Length: " + (told.empty() ? std::to_string(body.size()) : told) + "\r\n";
        }
        for (const auto& [name, value] : headers)
            head += name + ": " + value + "\r\n";
        head += "\r\n";
        // Without a body the head holds the last bytes that matter, so the count has to end before
        // it goes.
        if (body.empty())
            answering.done();
        if (!sendAll(socket, head.data(), head.size()))
            return;
        // The loop below does not run for an empty body, so the closing chunk of size zero is sent
        // here.
        if (route.chunked && body.empty())
            sendAll(socket, "0\r\n\r\n", 5);
        std::size_t at = 0;
        while (at < body.size()) {
            // The pieces are cut so that at lands exactly on stallAfter. Once woken, the answer
            // ends without sending the rest.
            if (route.stallAfter >= 0 && at >= static_cast<std::size_t>(route.stallAfter)) {
                std::unique_lock<std::mutex> lock(mMutex);
                mChanged.wait(lock, [this] { return mStopping || mStallsReleased; });
                return;
            }
            if (route.chunkDelayMilliseconds > 0) {
                std::unique_lock<std::mutex> lock(mMutex);
                // True only when the server is stopping; a pause that simply runs out gives false
                // and sending goes on.
                if (mChanged.wait_for(lock, std::chrono::milliseconds(route.chunkDelayMilliseconds),
                                      [this] { return mStopping; }))
                    return;
            }
            // Cut off: the connection closes as the answer stands.
            if (route.closeAfter >= 0 && at >= static_cast<std::size_t>(route.closeAfter))
                return;
            // For a body of 100, pieces of 64 and closeAfter 70, this sends 64 and then 6 bytes,
            // and the next round closes. The subtractions cannot go below zero, because at has not
            // reached either limit here.
            std::size_t piece = std::min(body.size() - at, static_cast<std::size_t>(route.chunkBytes));
            if (route.stallAfter >= 0)
                piece = std::min(piece, static_cast<std::size_t>(route.stallAfter) - at);
            if (route.closeAfter >= 0)
                piece = std::min(piece, static_cast<std::size_t>(route.closeAfter) - at);
            const bool last = at + piece == body.size();
            // In a chunked answer the client still waits for the closing chunk, so there the count
            // ends later, just before that is sent.
            if (last && !route.chunked)
                answering.done();
            if (route.chunked) {
                char size[24];
                // Chunk sizes are written in hexadecimal: 65536 goes as "10000".
                std::snprintf(size, sizeof size, "%zx\r\n", piece);
                if (!sendAll(socket, size, std::strlen(size)))
                    return;
            }
            if (!sendAll(socket, body.data() + at, piece))
                return;
            if (route.chunked) {
                if (last)
                    answering.done();
                // A line break ends a chunk's data; after the last piece the zero-size chunk that
                // ends the body follows in the same send.
                const char* end = last ? "\r\n0\r\n\r\n" : "\r\n";
                if (!sendAll(socket, end, std::strlen(end)))
                    return;
            }
            at += piece;
            // Counts body bytes alone, without head or chunk framing, and after they have gone, so
            // a client can hold a piece shortly before it is counted.
            mBytesSent += static_cast<long long>(piece);
        }
    }

    int mListener = -1;
    int mPort = 0;
    std::thread mAcceptor;
    // Finished threads stay here until the destructor joins them.
    std::vector<std::thread> mConnections;
    std::vector<int> mOpen;
    std::mutex mMutex;
    // Wakes both stalled answers and those pausing between pieces; its conditions read the two
    // flags below, which change under mMutex.
    std::condition_variable mChanged;
    std::map<std::string, Route> mRoutes;
    std::vector<Request> mRequests;
    std::atomic<long long> mBytesSent{0};
    std::atomic<int> mAnswering{0};
    std::atomic<int> mPeakAnswers{0};
    bool mStopping = false;
    bool mStallsReleased = false;
};

} // namespace networkingTest
