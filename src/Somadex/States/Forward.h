/*
 * Lets headers name the state models, their events and listeners, the group controller and the
 * colour model by pointer or reference; code that calls their members or needs their size must
 * include the defining header.
 */
#pragma once

// Forward declarations of the classes in Somadex/States.

namespace zebSomadex {
class cAnatomicalStructureGroupController;
class cAnatomicalStructureIdentifiableObjectColorModel;
class cAnatomicalStructureStateModel;
class cAnatomicalStructureStateModelState;
class cIdentifiableObjectStateModelEventType;
template <class T> class cIdentifiableObjectStateModelEvent;
template <class T> class cIdentifiableObjectStateModelEventListener;
template <class T> class cIdentifiableObjectStateModelEventProducer;
template <class T> class cIdentifiableObjectStateModel;
template <class T> class cIdentifiableObjectStateModelUndoable;
template <class T> class cIdentifiableObjectStateModelUndoableProducer;
} // namespace zebSomadex
