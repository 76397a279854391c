// Runs a real EVM node on loopback with the contracts of contracts/Economy.sol, and gives HOLDER coins and tokens.
// Prints one line, {url, token, escrow}, when it is ready, and stops the node when its own input closes.
// usage: node evm-node.mjs HOLDER
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import solc from "solc";

function compile() {
  const content = readFileSync(new URL("contracts/Economy.sol", import.meta.url), "utf8");
  const output = JSON.parse(solc.compile(JSON.stringify({
    language: "Solidity",
    sources: { Economy: { content } },
    settings: { outputSelection: { "*": { "*": ["evm.bytecode.object"] } } },
  })));
  if (output.errors) {
    throw new Error(output.errors.map((error) => error.formattedMessage).join("\n"));
  }
  return output.contracts.Economy;
}

async function startNode() {
  const platform = `${process.platform}-${process.arch === "x64" ? "amd64" : process.arch}`;
  const program = createRequire(import.meta.url).resolve(`@foundry-rs/anvil-${platform}/bin/anvil`);
  const node = spawn(program, ["--host", "127.0.0.1", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  process.on("exit", () => node.kill());
  return new Promise((resolve, reject) => {
    node.on("exit", () => reject(new Error("The node ended before it listened")));
    createInterface(node.stdout).on("line", (line) => {
      const address = line.match(/^Listening on (\S+)/)?.[1];
      if (address) {
        resolve(`http://${address}`);
      }
    });
  });
}

const holder = process.argv[2];
const contracts = compile();
const url = await startNode();

async function call(method, ...params) {
  const body = JSON.stringify({ jsonrpc: "2.0", id: 1, method, params });
  const response = await fetch(url, { method: "POST", headers: { "Content-Type": "application/json" }, body });
  const { result, error } = await response.json();
  if (error) {
    throw new Error(`${method}: ${error.message}`);
  }
  return result;
}

async function deploy(name, constructorArguments = "") {
  const [from] = await call("eth_accounts");
  const data = `0x${contracts[name].evm.bytecode.object}${constructorArguments}`;
  return (await call("eth_sendTransactionSync", { from, data })).contractAddress;
}

await call("anvil_setBalance", holder, "0xde0b6b3a7640000");
const token = await deploy("Token", holder.slice(2).padStart(64, "0"));
const escrow = await deploy("Escrow");
console.log(JSON.stringify({ url, token, escrow }));
process.stdin.on("close", () => process.exit()).resume();
