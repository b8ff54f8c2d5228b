// A store channel as the SDK facade drives it (ISDK, SDKChannel), and the two receivers of its
// results: the sign-in state (ILoginStateCallBack) and the anti-addiction check (IFangChenMiCallBack).
#pragma once

class ISDK {
 public:
  virtual ~ISDK() = default;
  virtual void OnInit() = 0;
  virtual void OnFangChenMiCheck() = 0;
  virtual void OnApplicationQuit() = 0;
  virtual void OnLogin() = 0;
  virtual void OnLoginFail() = 0;
  virtual void OnLogout() = 0;
};

class SDKChannel : public ISDK {
 public:
  // True while a player is signed in.
  bool IsLogin() const { return _isLogin; }
  bool IsFcmPass() const { return _isFcmPass; }

 protected:
  void SetIsLogin(bool login) { _isLogin = login; }
  void SetIsFcmPass(bool pass) { _isFcmPass = pass; }

 private:
  bool _isLogin = false;
  bool _isFcmPass = false;
};

// A receiver stays registered with the facade until another one registers or it is destroyed
// (a destroyed receiver takes itself out, so the facade never calls a dead object).
class IFangChenMiCallBack {
 public:
  virtual ~IFangChenMiCallBack();
  virtual void OnFangChenMiPass() = 0;
  virtual void OnFangChenMiNotPass() = 0;
};

class ILoginStateCallBack {
 public:
  virtual ~ILoginStateCallBack();
  virtual void OnLogin() = 0;
  virtual void OnLoginFail() = 0;
  virtual void OnLogout() = 0;
  virtual void OnLogged() = 0;
};
