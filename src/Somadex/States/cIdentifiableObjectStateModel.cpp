/*
 * Defines the event type constants that state models put into their events. They live in a source
 * file because the enumeration is no template and its static members need one definition, whereas
 * the model's templates stay in the header. The producer's fireEvent compares these objects by
 * identity to choose the listener operation, so a new constant reaches no listener until a branch
 * is added there.
 */
#include "Somadex/States/cIdentifiableObjectStateModel.h"

using zebSomadex::cIdentifiableObjectStateModelEventType;

// Has no factory: the constructor is private and needs a name.
ZEB_DEFINE_CLASS(zebSomadex::cIdentifiableObjectStateModelEventType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebSomadex::cIdentifiableObjectStateModelEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, OBJECTS_SELECTED, "objects selected")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, OBJECTS_DESELECTED, "objects deselected")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, OBJECTS_ADDED, "objects added")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, OBJECTS_REMOVED, "objects removed")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, ALL_OBJECTS_SELECTED, "all objects selected")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, ALL_OBJECTS_DESELECTED,
                                "all objects deselected")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, ALL_OBJECTS_ADDED, "all objects added")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, ALL_OBJECTS_REMOVED, "all objects removed")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, STATE_CHANGE_BEGIN, "state change begin")
ZEB_DEFINE_ENUMERATION_CONSTANT(cIdentifiableObjectStateModelEventType, STATE_CHANGE_END, "state change end")
