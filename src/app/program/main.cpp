// The twinlink program; everything it does lives in the app library (app/program/program.hpp).
#include "app/program/program.hpp"

int main(int argc, char** argv) { return program::Main(argc, argv); }
