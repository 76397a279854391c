# Writes UsageText.cpp, which holds the text of USAGE as `CommandLine::Usage`, so that the game's --help and ./run's
# print the same file.
file(READ ${USAGE} text)
file(WRITE UsageText.cpp "#include \"app/utils/CommandLine.h\"\n\nconst char* const Trelk::Core::Utils::CommandLine::Usage = R\"usage(${text})usage\";\n")
