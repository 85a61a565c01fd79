#pragma once

#include "flow/BaseController.h"

// The controller of the chapter screen: it gives the scene the start-up behaviour every screen
// shares (entry counter, remembered state, music); the rows are built by Book.
class BookController : public BaseController {};
