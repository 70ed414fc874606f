#include "datawindow/Page.h"

#include "datawindow/Window.h"
