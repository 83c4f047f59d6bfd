/*
 * Defines the class records of the two note handlers, each with a factory and its XML base class.
 */
#include "WebServices/support/NoteDocuments.h"

ZEB_DEFINE_CLASS(restTest::cNoteSerializerHandler, ZEB_FACTORY(restTest::cNoteSerializerHandler),
                 zebXML::cXMLSerializerHandler)
ZEB_DEFINE_CLASS(restTest::cNoteDeserializerHandler, ZEB_FACTORY(restTest::cNoteDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
