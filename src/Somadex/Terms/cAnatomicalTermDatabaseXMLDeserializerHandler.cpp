/*
 * Turns a parsed XML document into a term database wrapped in a one-element list. The root
 * element's name decides whether the document is taken at all; after that, one pass over the
 * root's children fills the database, and the term list is read by readAnatomicalTerms, which
 * calls readAnatomicalTerm for each entry. No state is kept in the handler between calls: results
 * travel only through return values.
 */
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"

#include "XML/DOM/XMLElementReading.h"

namespace zebSomadex {

using xercesc::DOMNode;

cAnatomicalTermDatabaseXMLDeserializerHandler::cAnatomicalTermDatabaseXMLDeserializerHandler() = default;

cAnatomicalTermDatabaseXMLDeserializerHandler::~cAnatomicalTermDatabaseXMLDeserializerHandler() = default;

// Looks at nothing but the root element's name, so a document with that root and no children is
// accepted and still gives a database.
bool cAnatomicalTermDatabaseXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return zebXML::isElement(zebXML::rootElement(document), u"AnatomicalTermDatabase");
}

zebCore::cList<zebIO::cNamedObject*>* cAnatomicalTermDatabaseXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer*, zebXML::cDOMDocument* document, const bool&, zebCore::cString* certificate)
{
    // Tested again here, so deserialize can be called without asking accepts first.
    if (!accepts(document))
        return nullptr;
    const xercesc::DOMElement* root = zebXML::rootElement(document);
    auto* database = new cAnatomicalTermDatabase();
    // The language comes first; an unknown code is refused and English stays.
    database->setLanguage(zebCore::cLanguage::fromCode(zebXML::toString(root->getAttribute(u"xml:lang"))));
    // The DOM also lists whitespace and comments as child nodes, so each node is checked for being
    // an element of the wanted name. Only direct children count.
    for (const DOMNode* child = root->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"Name"))
            database->setName(new zebCore::cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"Identifier"))
            database->setIdentifier(new zebCore::cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"Left"))
            database->setLeft(new zebCore::cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"Right"))
            database->setRight(new zebCore::cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"AnatomicalTerms"))
            database->setAnatomicalTerms(readAnatomicalTerms(child));
    }
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(new zebIO::cNamedObject(database, zebCore::cStringBase("anatomical term database"), certificate));
    return results;
}

zebCore::cArrayList<cAnatomicalTerm*>* cAnatomicalTermDatabaseXMLDeserializerHandler::readAnatomicalTerms(
    const DOMNode* element)
{
    // An element without terms gives an empty list, not null.
    auto* terms = new zebCore::cArrayList<cAnatomicalTerm*>(0);
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (zebXML::isElement(child, u"AnatomicalTerm"))
            terms->add(readAnatomicalTerm(child));
    return terms;
}

cAnatomicalTerm* cAnatomicalTermDatabaseXMLDeserializerHandler::readAnatomicalTerm(const DOMNode* element)
{
    auto* term = new cAnatomicalTerm();
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        // The setter runs only when the child element is there; otherwise the term keeps what its
        // constructor gave it.
        if (zebXML::isElement(child, u"Id"))
            term->setId(
                new zebCore::cNumber<int>(zebCore::cString::toNumber<int>(zebXML::firstChildText(child), false)));
        else if (zebXML::isElement(child, u"Name"))
            term->setName(new zebCore::cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"ExtendedName"))
            term->setExtendedName(new zebCore::cString(zebXML::firstChildText(child)));
    }
    return term;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler,
                 ZEB_FACTORY(zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
