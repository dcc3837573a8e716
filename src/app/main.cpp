/*
 * Runs the app and turns an escaping std::exception into exit code 1.
 */
#include "app/App.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        return app::Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "gridlight: " << e.what() << '\n';
        return 1;
    }
}
