// SPDX-License-Identifier: UNLICENSED
pragma solidity ^0.8.0;

/// The part of ERC-20 that the game uses, with one holder at the start.
contract Token {
    mapping(address => uint256) public balanceOf;
    mapping(address => mapping(address => uint256)) public allowance;

    constructor(address holder) {
        balanceOf[holder] = 500 ether;
    }

    function approve(address spender, uint256 amount) external returns (bool) {
        allowance[msg.sender][spender] = amount;
        return true;
    }

    function transfer(address to, uint256 amount) external returns (bool) {
        move(msg.sender, to, amount);
        return true;
    }

    function transferFrom(address from, address to, uint256 amount) external returns (bool) {
        require(allowance[from][msg.sender] >= amount, "insufficient allowance");
        allowance[from][msg.sender] -= amount;
        move(from, to, amount);
        return true;
    }

    function move(address from, address to, uint256 amount) private {
        require(balanceOf[from] >= amount, "insufficient balance");
        balanceOf[from] -= amount;
        balanceOf[to] += amount;
    }
}

/// Takes deposits, which only its operator can give back.
contract Escrow {
    address private immutable operator = msg.sender;
    mapping(address => mapping(address => uint256)) public userDeposits;

    function deposit(address token, uint256 amount) external {
        Token(token).transferFrom(msg.sender, address(this), amount);
        userDeposits[msg.sender][token] += amount;
    }

    function withdraw(address user, address token, uint256 amount) external {
        require(msg.sender == operator, "only the operator may withdraw");
        userDeposits[user][token] -= amount;
        Token(token).transfer(user, amount);
    }
}
