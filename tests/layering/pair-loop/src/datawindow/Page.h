/*
 * Declares an empty Page; Page.cpp includes Window.h, which includes this header back.
 */
#pragma once

class Page {};
