// Login form of the demo portal. The page hands the player over to the client by navigating to
// the game address whose very end is the marker; the client cancels that navigation and opens
// its game window on the address. Written for old browser engines as well: no ES5-only syntax,
// no addEventListener, no textContent.
(function () {
  var MARKER = 'vantorclient=1';
  var form = document.getElementById('login');
  var player = document.getElementById('player');
  var message = document.getElementById('message');

  function trim(text) {
    return text.replace(/^\s+|\s+$/g, '');
  }

  function gameAddress(name) {
    return '/game/?player=' + encodeURIComponent(name) + '&' + MARKER;
  }

  function showMessage(text) {
    message.innerHTML = '';
    message.appendChild(document.createTextNode(text));
    player.className = text === '' ? '' : 'invalid';
  }

  form.onsubmit = function () {
    var name = trim(player.value);
    if (name === '') {
      showMessage('Please enter your player name.');
      player.focus();
      return false;
    }
    showMessage('');
    window.location.href = gameAddress(name);
    return false;
  };

  player.onkeyup = function () {
    if (trim(player.value) !== '') {
      showMessage('');
    }
  };

  player.focus();
}());
