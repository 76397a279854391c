// Has the reference implementation of GraphQL judge the sandbox's schema, and every operation that the tests sent.
// usage: node validate-operations.mjs <folder of schemas> <folder of operations>
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { buildSchema, parse, validate, validateSchema } from "graphql";

function readAll(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      return readAll(path);
    }
    return path.endsWith(".graphql") ? [readFileSync(path, "utf8")] : [];
  });
}

const [schemaFolder, operationFolder] = process.argv.slice(2);
const schema = buildSchema(readAll(schemaFolder).join("\n"));
const operations = existsSync(operationFolder) ? readAll(operationFolder) : [];

const problems = validateSchema(schema).map(String);
if (problems.length === 0) {
  for (const operation of operations) {
    problems.push(...validate(schema, parse(operation)).map((error) => `${error.message}\n  in ${operation}`));
  }
}

problems.forEach((problem) => console.error(problem));
console.log(`${operations.length} operations, ${problems.length} problems`);
process.exitCode = problems.length === 0 ? 0 : 1;
