#pragma once

// The public headers of zebNetworking.
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/HTTP/cHTTPHeaderType.h"
#include "Networking/HTTP/cHTTPMessage.h"
#include "Networking/HTTP/cHTTPRequestMethodType.h"
#include "Networking/HTTP/cHTTPResponse.h"
#include "Networking/HTTP/cHTTPResponseStatusType.h"
#include "Networking/IPC/Forward.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
