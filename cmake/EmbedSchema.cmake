# Writes SchemaText.cpp, which holds the text of the files listed in SCHEMAS.
set(source "#include \"sandbox/graphql/Schema.h\"\n\nstd::string_view Trelk::Sandbox::GraphQL::SchemaText() {\n    return\n")
foreach(schema IN LISTS SCHEMAS)
    file(READ ${schema} text)
    string(APPEND source "R\"graphql(${text})graphql\"\n")
endforeach()
file(WRITE SchemaText.cpp "${source};\n}\n")
