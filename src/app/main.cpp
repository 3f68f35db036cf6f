// The twinlink program; everything it does lives in the app library (app/program.hpp).
#include "app/program.hpp"

int main(int argc, char** argv) { return program::Main(argc, argv); }
