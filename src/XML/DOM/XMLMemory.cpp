#include "XML/DOM/XMLMemory.h"

#include <new>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>

#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cSimpleMutex.h"

namespace zebXML {

namespace {

// Blocks from this size up are kept; smaller ones the allocator already reuses well.
constexpr std::size_t KEPT_FROM = 16u << 10;
// Each block starts with its size, in a header that keeps the caller's part aligned.
constexpr std::size_t HEADER = alignof(std::max_align_t);

class cDocumentMemoryManager final : public xercesc::MemoryManager
{
public:
    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

    void* allocate(XMLSize_t size) override
    {
        if (size >= KEPT_FROM) {
            zebCore::cLockGuard guard(mLock);
            for (std::size_t i = mKept.size(); i-- > 0;) {
                if (sizeOf(mKept[i]) != size)
                    continue;
                char* block = mKept[i];
                mKept[i] = mKept.back();
                mKept.pop_back();
                mKeptBytes -= size;
                return block + HEADER;
            }
        }
        char* block = static_cast<char*>(::operator new(size + HEADER, std::nothrow));
        if (block == nullptr)
            throw xercesc::OutOfMemoryException();
        *reinterpret_cast<std::size_t*>(block) = size;
        return block + HEADER;
    }

    void deallocate(void* pointer) override
    {
        if (pointer == nullptr)
            return;
        char* block = static_cast<char*>(pointer) - HEADER;
        const std::size_t size = sizeOf(block);
        if (size >= KEPT_FROM) {
            zebCore::cLockGuard guard(mLock);
            if (mKeptBytes + size <= DOCUMENT_MEMORY_KEPT) {
                mKept.push_back(block);
                mKeptBytes += size;
                return;
            }
        }
        ::operator delete(block);
    }

private:
    static std::size_t sizeOf(const char* block) { return *reinterpret_cast<const std::size_t*>(block); }

    zebCore::cSimpleMutex mLock;
    std::vector<char*> mKept;
    std::size_t mKeptBytes = 0;
};

} // namespace

xercesc::MemoryManager* documentMemoryManager()
{
    // Never destroyed: documents may be released after static destruction has begun.
    static auto* manager = new cDocumentMemoryManager();
    return manager;
}

} // namespace zebXML
