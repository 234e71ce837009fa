// Crab catching on the quay: the demo portal's game page. The page title carries the player,
// the score and the clock, so the client's caption and tray tip change while the game runs.
// Written for old browser engines as well: no ES5-only syntax, no addEventListener.
(function () {
  var GAME_NAME = 'Brinehold';
  var SEPARATOR = ' \u2014 ';
  var TICK_MS = 100;
  var MAX_CRABS = 4;
  var CRAB_WIDTH = 60;
  var CRAB_HEIGHT = 46;

  var field = document.getElementById('field');
  var quay = document.getElementById('quay');
  var help = document.getElementById('help');
  var player = playerName();
  var crabs = [];
  var score = 0;
  var escaped = 0;
  var startedAt = 0;
  var nextCrabAt = 0;

  function now() {
    return new Date().getTime();
  }

  function playerName() {
    var pairs = window.location.search.substring(1).split('&');
    for (var i = 0; i < pairs.length; i++) {
      var eq = pairs[i].indexOf('=');
      if (eq > 0 && pairs[i].substring(0, eq) === 'player') {
        try {
          return decodeURIComponent(pairs[i].substring(eq + 1).replace(/\+/g, ' '));
        } catch (malformed) {
          return '';
        }
      }
    }
    return '';
  }

  function setText(id, text) {
    var element = document.getElementById(id);
    element.innerHTML = '';
    element.appendChild(document.createTextNode(text));
  }

  function twoDigits(n) {
    return n < 10 ? '0' + n : String(n);
  }

  function clockText(elapsedMs) {
    var seconds = Math.floor(elapsedMs / 1000);
    return twoDigits(Math.floor(seconds / 60)) + ':' + twoDigits(seconds % 60);
  }

  // The client reports every title change to its game window and tray tip, so the title is set
  // only when its text really changes.
  function showStatus() {
    var clock = clockText(now() - startedAt);
    var title = [GAME_NAME, player || 'traveller', 'score ' + score, clock].join(SEPARATOR);
    setText('score', String(score));
    setText('escaped', String(escaped));
    setText('clock', clock);
    if (document.title !== title) {
      document.title = title;
    }
  }

  // Crabs get quicker as the score grows, down to a floor a player can still beat.
  function crabLifetime() {
    return Math.max(900, 2200 - score * 30);
  }

  function randomBelow(limit) {
    return Math.floor(Math.random() * Math.max(1, limit));
  }

  function removeCrab(crab) {
    for (var i = 0; i < crabs.length; i++) {
      if (crabs[i] === crab) {
        crabs.splice(i, 1);
        break;
      }
    }
    field.removeChild(crab.element);
  }

  function showSplash(left, top) {
    var splash = document.createElement('div');
    splash.className = 'splash';
    splash.style.left = left + 'px';
    splash.style.top = top + 'px';
    splash.appendChild(document.createTextNode('+1'));
    field.appendChild(splash);
    setTimeout(function () {
      field.removeChild(splash);
    }, 500);
  }

  function catchCrab(crab) {
    removeCrab(crab);
    score += 1;
    showSplash(crab.left, crab.top);
    showStatus();
  }

  // Crabs come up anywhere on the quay, clear of the help line at its foot.
  function addCrab() {
    var element = document.createElement('div');
    var crab = {
      element: element,
      left: randomBelow(field.offsetWidth - CRAB_WIDTH),
      top: quay.offsetTop + randomBelow(help.offsetTop - quay.offsetTop - CRAB_HEIGHT),
      goneAt: now() + crabLifetime()
    };
    element.className = 'crab';
    element.innerHTML = '<div class="crab-claw crab-claw-left"></div><div class="crab-claw crab-claw-right"></div>' +
      '<div class="crab-body"></div><div class="crab-eye crab-eye-left"></div><div class="crab-eye crab-eye-right"></div>';
    element.style.left = crab.left + 'px';
    element.style.top = crab.top + 'px';
    element.onmousedown = function () {
      catchCrab(crab);
      return false;
    };
    field.appendChild(element);
    crabs.push(crab);
  }

  function tick() {
    var time = now();
    for (var i = crabs.length - 1; i >= 0; i--) {
      if (crabs[i].goneAt <= time) {
        removeCrab(crabs[i]);
        escaped += 1;
      }
    }
    if (time >= nextCrabAt && crabs.length < MAX_CRABS) {
      addCrab();
      nextCrabAt = time + 350 + randomBelow(500);
    }
    showStatus();
  }

  function newRound() {
    while (crabs.length > 0) {
      removeCrab(crabs[0]);
    }
    score = 0;
    escaped = 0;
    startedAt = now();
    nextCrabAt = startedAt + 400;
    showStatus();
  }

  setText('greeting', 'Welcome to the harbour, ' + (player || 'traveller') + '!');
  document.getElementById('restart').onclick = newRound;
  newRound();
  setInterval(tick, TICK_MS);
}());
