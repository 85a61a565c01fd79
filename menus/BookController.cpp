#include "menus/BookController.h"
