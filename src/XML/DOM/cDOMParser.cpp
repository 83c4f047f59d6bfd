#include "XML/DOM/cDOMParser.h"

#include <cstring>
#include <memory>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include "Core/Application/cErrorType.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Streams/cFileInputStream.h"
#include "XML/DOM/XMLFastPath.h"
#include "XML/DOM/XMLMemory.h"
#include "XML/DOM/XMLNodeLinks.h"
#include "XML/DOM/cPlainDocumentReader.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cXercesError.h"

#if ZEB_XML_FAST_PATH
#include <xercesc/dom/impl/DOMAttrImpl.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#endif

namespace zebXML {

namespace {

// The held stream failed (as opposed to ending): the parse stops there.
struct cStreamFailed
{
};

// Reads the held bytes first, then the held stream, keeping what it reads from the stream so
// that a later parse sees the same document.
class cRecordingStream : public xercesc::BinInputStream
{
public:
    cRecordingStream(std::vector<unsigned char>& bytes, zebIO::cInputStream* stream)
        : mBytes(bytes)
        , mStream(stream)
    {
    }

    XMLFilePos curPos() const override { return mPosition; }

    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override
    {
        if (mPosition < mBytes.size()) {
            const std::size_t count = std::min<std::size_t>(maxToRead, mBytes.size() - mPosition);
            std::memcpy(toFill, mBytes.data() + mPosition, count);
            mPosition += count;
            return count;
        }
        if (mStream == nullptr || maxToRead == 0)
            return 0;
        // Straight into the parser's buffer, then recorded: a stream that hands out a few
        // bytes per read costs no more than one that hands out many.
        const int got = mStream->read(toFill, static_cast<int>(std::min<XMLSize_t>(maxToRead, 1 << 16)));
        if (got <= 0) {
            // The first read is the parser's reader being made: thrown through its constructor,
            // the failure would leak the reader's names. It reads as the end there, and the
            // failed stream fails the parse afterwards all the same.
            if (mStream->hasFailed() && mPosition > 0)
                throw cStreamFailed();
            return 0;
        }
        mBytes.insert(mBytes.end(), toFill, toFill + got);
        mPosition += static_cast<std::size_t>(got);
        return static_cast<XMLSize_t>(got);
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::vector<unsigned char>& mBytes;
    zebIO::cInputStream* mStream;
    std::size_t mPosition = 0;
};

class cRecordingInputSource : public xercesc::InputSource
{
public:
    cRecordingInputSource(std::vector<unsigned char>& bytes, zebIO::cInputStream* stream, const XMLCh* systemId)
        : InputSource(systemId)
        , mBytes(bytes)
        , mStream(stream)
    {
    }

    xercesc::BinInputStream* makeStream() const override { return new cRecordingStream(mBytes, mStream); }

private:
    std::vector<unsigned char>& mBytes;
    zebIO::cInputStream* mStream;
};

// The parse's own refusals: an external entity or DTD, a document nested too deep, an element
// with too many attributes, and DTD declarations that would make the document grow far beyond
// its own size.
struct cRefusal
{
    zebCore::cString message;
    int line = 0;
    int column = 0;
    zebCore::cString systemId;
};

// Thrown through the scanner to end a parse that has been refused.
struct cParseRefused
{
};

class cGuardedParser : public xercesc::XercesDOMParser, public xercesc::XMLEntityResolver
{
public:
    // With the fast path, plain elements and their text are built without the library's casts.
    explicit cGuardedParser(bool fastPath)
        : XercesDOMParser(nullptr, documentMemoryManager(), nullptr)
        , mFastPath(ZEB_XML_FAST_PATH && fastPath)
    {
        setValidationScheme(Val_Auto);
        setDoNamespaces(true);
        setCreateEntityReferenceNodes(true);
        // Nothing outside the document is read: no external DTD, no external entity.
        setLoadExternalDTD(false);
        setDisableDefaultEntityResolution(true);
        setXMLEntityResolver(this);
        mSecurity.setEntityExpansionLimit(cDOMParser::MAXIMUM_ENTITY_EXPANSIONS);
        setSecurityManager(&mSecurity);
    }

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override
    {
        if (!mRefusal) {
            mRefusal.reset(new cRefusal);
            const zebCore::cString name = toString(resource->getSystemId());
            mRefusal->message = resource->getResourceIdentifierType()
                                        == xercesc::XMLResourceIdentifier::ExternalEntity
                                    ? zebCore::cString("The document refers to the external entity \"") + name
                                          + "\"; external entities are never loaded."
                                    : zebCore::cString("The document refers to the external DTD or schema \"")
                                          + name + "\"; external DTDs are never loaded.";
            locate(*mRefusal);
        }
        return nullptr;
    }

    void startElement(const xercesc::XMLElementDecl& decl, const unsigned int urlId, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool isRoot) override
    {
        if (!isEmpty && ++mDepth > cDOMParser::MAXIMUM_DEPTH)
            refuse(zebCore::cString("The document nests elements deeper than ") + cDOMParser::MAXIMUM_DEPTH
                   + " levels.");
        // The document's attribute maps search linearly: an element with very many attributes
        // would take minutes to build.
        if (count > static_cast<XMLSize_t>(cDOMParser::MAXIMUM_ATTRIBUTES))
            refuse(zebCore::cString("The element \"") + toString(decl.getFullName()) + "\" has more than "
                   + cDOMParser::MAXIMUM_ATTRIBUTES + " attributes.");
        for (XMLSize_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr* attribute = attributes.elementAt(i);
            if (!attribute->getSpecified())
                mDefaultedText += xercesc::XMLString::stringLen(attribute->getValue());
        }
        if (mDefaultedText > static_cast<XMLSize_t>(cDOMParser::MAXIMUM_DEFAULTED_TEXT))
            refuse(zebCore::cString("The document's DTD adds more than ") + cDOMParser::MAXIMUM_DEFAULTED_TEXT
                   + " characters of default attribute values.");
#if ZEB_XML_FAST_PATH
        if (mFastPath && buildsPlainly(decl, attributes, count)) {
            buildElement(decl, urlId, prefix, attributes, count);
            if (isEmpty)
                endElement(decl, urlId, isRoot, prefix);
            return;
        }
#endif
        XercesDOMParser::startElement(decl, urlId, prefix, attributes, count, isEmpty, isRoot);
    }

    void endElement(const xercesc::XMLElementDecl& decl, const unsigned int urlId, const bool isRoot,
                    const XMLCh* const prefix) override
    {
        --mDepth;
        if (!mFastPath || fDoXInclude) {
            XercesDOMParser::endElement(decl, urlId, isRoot, prefix);
            return;
        }
#if ZEB_XML_FAST_PATH
        // As the library does it, with the parent found without its cast.
        fCurrentNode = fCurrentParent;
        fCurrentParent = parentOf(fCurrentNode);
        if (fCurrentParent == nullptr && fDocument != nullptr) {
            fCurrentNode = fDocument->getDocumentElement();
            fCurrentParent = fCurrentNode;
        }
        if (fCurrentParent == fDocument)
            fWithinElement = false;
#endif
    }

    // As the library does it, but with the fast path text under an element is linked without
    // its casts.
    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override
    {
        if (!mFastPath || !fWithinElement || cdataSection
            || fCurrentNode->getNodeType() == xercesc::DOMNode::TEXT_NODE) {
            XercesDOMParser::docCharacters(chars, length, cdataSection);
            return;
        }
#if ZEB_XML_FAST_PATH
        xercesc::DOMText* text = createText(chars, length);
        appendNewChild(fCurrentParent, text);
        fCurrentNode = text;
#endif
    }

    // Each use of an internal entity copies its text into the document, and the number of uses is
    // bounded by MAXIMUM_ENTITY_EXPANSIONS: bounding the declared text bounds the growth. Uses of
    // parameter entities are not counted by the library (and may nest), so none is declared.
    void entityDecl(const xercesc::DTDEntityDecl& entity, const bool isParameter, const bool isIgnored) override
    {
        if (!entity.isExternal() && !isIgnored) {
            const zebCore::cString name = toString(entity.getName());
            if (isParameter)
                refuse(zebCore::cString("The document declares the parameter entity \"") + name
                       + "\"; parameter entities are not accepted.");
            mEntityText += entity.getValueLen();
            if (mEntityText > static_cast<XMLSize_t>(cDOMParser::MAXIMUM_ENTITY_TEXT))
                refuse(zebCore::cString("The entity \"") + name + "\" takes the document's entity text past "
                       + cDOMParser::MAXIMUM_ENTITY_TEXT + " characters.");
        }
        XercesDOMParser::entityDecl(entity, isParameter, isIgnored);
    }

    const cRefusal* getRefusal() const { return mRefusal.get(); }

private:
#if ZEB_XML_FAST_PATH
    // Whether the element is one that buildElement makes as the library would: namespaces on,
    // no type information asked for, nothing that a DTD adds to it (default attributes, IDs).
    bool buildsPlainly(const xercesc::XMLElementDecl& decl, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                       const XMLSize_t count) const
    {
        if (!fScanner->getDoNamespaces() || fCreateSchemaInfo || decl.hasAttDefs())
            return false;
        for (XMLSize_t i = 0; i < count; ++i)
            if (attributes.elementAt(i)->getType() == xercesc::XMLAttDef::ID)
                return false;
        return true;
    }

    // The library's element, attributes and values, linked into the document without the
    // library's casts from a node to its parts, which cost more than the rest of the parse.
    void buildElement(const xercesc::XMLElementDecl& decl, const unsigned int urlId, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count)
    {
        const XMLCh* localName = decl.getBaseName();
        xercesc::DOMElement* element = nullptr;
        if (urlId == fScanner->getEmptyNamespaceId()) {
            element = createElementNS(nullptr, nullptr, localName, localName);
        } else if (prefix != nullptr && *prefix != 0) {
            xercesc::XMLBufBid name(&fBufMgr);
            name.set(prefix);
            name.append(xercesc::chColon);
            name.append(localName);
            element = createElementNS(fScanner->getURIText(urlId), prefix, localName, name.getRawBuffer());
        } else {
            element = createElementNS(fScanner->getURIText(urlId), nullptr, localName, localName);
        }
        if (count > 0) {
            const unsigned int namespacesId = fScanner->getXMLNSNamespaceId();
            const unsigned int noNamespaceId = fScanner->getEmptyNamespaceId();
            xercesc::DOMAttrMapImpl* map = static_cast<xercesc::DOMElementImpl*>(element)->fAttributes;
            map->reserve(count);
            for (XMLSize_t i = 0; i < count; ++i) {
                const xercesc::XMLAttr* attribute = attributes.elementAt(i);
                unsigned int uriId = attribute->getURIId();
                const XMLCh* name = attribute->getName();
                const XMLCh* namePrefix = attribute->getPrefix();
                if ((namePrefix == nullptr || *namePrefix == 0)
                    && xercesc::XMLString::equals(name, xercesc::XMLUni::fgXMLNSString))
                    uriId = namespacesId;
                auto* node = static_cast<xercesc::DOMAttrImpl*>(
                    createAttrNS(uriId != noNamespaceId ? fScanner->getURIText(uriId) : nullptr, namePrefix, name,
                                 attribute->getQName()));
                addNewAttribute(element, node);
                if (const XMLCh* value = attribute->getValue())
                    appendNewChild(node, fDocument->createTextNode(value));
                node->fNode.isSpecified(true);
                node->setSpecified(attribute->getSpecified());
            }
        }
        if (fCurrentParent != fDocument)
            appendNewChild(fCurrentParent, element);
        else
            fCurrentParent->appendChild(element);
        fCurrentParent = element;
        fCurrentNode = element;
        fWithinElement = true;
    }
#endif

    [[noreturn]] void refuse(const zebCore::cString& message)
    {
        mRefusal.reset(new cRefusal);
        mRefusal->message = message;
        locate(*mRefusal);
        throw cParseRefused();
    }

    void locate(cRefusal& refusal) const
    {
        const xercesc::Locator* locator = getScanner() != nullptr ? getScanner()->getLocator() : nullptr;
        if (locator == nullptr)
            return;
        refusal.line = static_cast<int>(locator->getLineNumber());
        refusal.column = static_cast<int>(locator->getColumnNumber());
        refusal.systemId = toString(locator->getSystemId());
    }

    const bool mFastPath;
    xercesc::SecurityManager mSecurity;
    std::unique_ptr<cRefusal> mRefusal;
    int mDepth = 0;
    XMLSize_t mEntityText = 0;
    XMLSize_t mDefaultedText = 0;
};

} // namespace

cDOMParser::cDOMParser() = default;

cDOMParser::cDOMParser(const zebCore::cString& text)
{
    setText(text);
}

cDOMParser::cDOMParser(const char* bytes, const int& count)
{
    setText(bytes, count);
}

cDOMParser::cDOMParser(zebIO::cInputStream* stream)
{
    readInput(stream);
}

cDOMParser::cDOMParser(const zebIO::cURI* location)
{
    readInput(location);
}

cDOMParser::~cDOMParser()
{
    clearInput();
}

void cDOMParser::clearInput()
{
    mBytes.clear();
    mHasBytes = false;
    if (mStream && mClosesStream)
        mStream->close();
    mStream = nullptr;
    mClosesStream = false;
    mForcedEncoding.clear();
}

void cDOMParser::setText(const zebCore::cString& text)
{
    clearInput();
    mText.set(text);
}

void cDOMParser::setText(const char* bytes, const int& count)
{
    clearInput();
    mText.set(zebCore::cString());
    if (bytes != nullptr && count > 0) {
        mBytes.resize(static_cast<std::size_t>(count));
        std::memcpy(mBytes.data(), bytes, mBytes.size());
    }
    mHasBytes = true;
}

void cDOMParser::readInput(zebIO::cInputStream* stream, const zebIO::cTextEncodingType* encoding)
{
    if (stream == nullptr || stream->available() <= 0)
        return;
    clearInput();
    mText.set(zebCore::cString());
    mHasBytes = true;
    mStream = stream;
    if (encoding != nullptr) {
        if (encoding->getUnitSize() == 2)
            mForcedEncoding = encoding->isBigEndian() ? "UTF-16BE" : "UTF-16LE";
        else
            mForcedEncoding = encoding->toString().toStdString();
    }
    if (auto* file = dynamic_cast<zebIO::cFileInputStream*>(stream))
        mSystemId = file->getFile().getPath().getPath().toString();
    else
        mSystemId = zebCore::cString("FakeId");
}

void cDOMParser::readInput(const zebIO::cURI* location)
{
    if (location == nullptr)
        return;
    zebIO::cInputStreamProducer* producer = nullptr;
    if (!zebIO::cInputStreamProducerFactory::createInputStreamProducer(*location, producer) || producer == nullptr)
        return;
    zebIO::cInputStream* stream = producer->openInputStream(*location);
    readInput(stream);
    if (stream != nullptr && mStream.get() == stream)
        mClosesStream = true;
    else if (stream != nullptr)
        stream->close();
}

cDOMDocument* cDOMParser::parse()
{
    return parseWithSystemId(mSystemId);
}

cDOMDocument* cDOMParser::parse(const zebCore::cObject* source)
{
    return parseWithSystemId(source != nullptr ? zebCore::cString(source->toString()) : mSystemId);
}

cDOMDocument* cDOMParser::parseWithSystemId(const zebCore::cString& systemId)
{
    // One decision for the whole parse. Bytes held whole, in the encoding they name: with the
    // fast path a plain document is read straight from them, any other by the library's parser.
    const bool fastPath = isXMLFastPathOn();
    if (fastPath && mHasBytes && mStream == nullptr && mForcedEncoding.empty()) {
        if (xercesc::DOMDocument* plain = cPlainDocumentReader::read(mBytes.data(), mBytes.size(), toXMLCh(systemId))) {
            auto* wrapper = new cDOMDocument(plain);
            wrapper->setOwnsNode(true);
            return wrapper;
        }
    }
    std::unique_ptr<xercesc::InputSource> input;
    if (mHasBytes) {
        if (mBytes.empty() && (mStream == nullptr || mStream->available() <= 0))
            return nullptr;
        input.reset(new cRecordingInputSource(mBytes, mStream.get(), toXMLCh(systemId)));
        if (!mForcedEncoding.empty()) {
            XMLCh name[32];
            xercesc::XMLString::transcode(mForcedEncoding.c_str(), name, 31);
            input->setEncoding(name);
        }
    } else {
        if (mText.isEmpty())
            return nullptr;
        // The text is already decoded: the parse reads its units as they are, whatever
        // encoding its declaration names.
        const XMLCh* units = toXMLCh(mText);
        XMLSize_t count = static_cast<XMLSize_t>(mText.length());
        if (units[0] == 0xFEFF) {
            ++units;
            --count;
        }
        auto* memory = new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(units),
                                                      count * sizeof(XMLCh), toXMLCh(systemId), false);
        memory->setEncoding(xercesc::XMLUni::fgXMLChEncodingString);
        input.reset(memory);
    }

    auto parser = std::make_unique<cGuardedParser>(fastPath);
    cXercesErrorHandler handler(this);
    parser->setErrorHandler(&handler);
    bool failed = false;
    bool streamFailed = false;
    try {
        parser->parse(*input);
    } catch (const cParseRefused&) {
        failed = true;
    } catch (const cStreamFailed&) {
        streamFailed = true;
    } catch (const xercesc::SAXException&) {
        failed = true;
    } catch (const xercesc::XMLException&) {
        failed = true;
    } catch (const xercesc::DOMException&) {
        failed = true;
    }
    input.reset();
    parser->setErrorHandler(nullptr);

    if (const cRefusal* refusal = parser->getRefusal()) {
        failed = true;
        if (hasErrorListeners()) {
            zebTypes::tPointer<cXercesError> error(
                new cXercesError(nullptr, zebCore::cErrorType::ZEB_FATAL_ERROR.get(), refusal->message,
                                 refusal->line, refusal->column,
                                 refusal->systemId.isEmpty() ? systemId : refusal->systemId));
            fireError(error.get(), false);
        }
    }
    // A failed stream fails the whole parse, whatever was read before it failed.
    if (streamFailed || (mStream && mStream->hasFailed())) {
        failed = true;
        if (hasErrorListeners()) {
            zebTypes::tPointer<cXercesError> error(new cXercesError(
                nullptr, zebCore::cErrorType::ZEB_FATAL_ERROR.get(),
                zebCore::cString("The document could not be read: its stream failed before its end."), 0, 0,
                systemId));
            fireError(error.get(), false);
        }
    }
    // Validity errors fail a parse only when someone listens for them.
    if (handler.getFatalErrorsSeen() || (handler.getErrorsSeen() && hasErrorListeners()))
        failed = true;
    if (failed)
        return nullptr;
    xercesc::DOMDocument* document = parser->adoptDocument();
    if (document == nullptr)
        return nullptr;
    auto* wrapper = new cDOMDocument(document);
    wrapper->setOwnsNode(true);
    return wrapper;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMParser, ZEB_FACTORY(zebXML::cDOMParser), zebXML::cXercesObject, zebCore::cErrorProducer)
